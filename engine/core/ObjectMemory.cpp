#include "engine/core/ObjectMemory.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECT_MEMORY_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_OBJECT_MEMORY_FROM_HEAP 1
#endif
#endif

namespace engine::detail {

#if defined(ENGINE_OBJECT_MEMORY_FROM_HEAP)

void* AllocateObjectMemory(std::size_t size) { return ::operator new(size); }
void FreeObjectMemory(void* block, std::size_t) noexcept { ::operator delete(block); }

#else

namespace {

constexpr std::size_t kGrain = 16;          // block sizes are multiples of this
constexpr std::size_t kLargest = 2048;      // larger objects come from the heap
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;  // most recently freed first
    char* next = nullptr;       // the unused rest of the newest chunk
    char* end = nullptr;
};

struct Pools {
    SizeClass classes[kClasses];
    std::vector<void*> chunks;  // kept so that leak checkers see every chunk as reachable
};

// Never destroyed: objects held by statics may be freed after this file's statics are gone.
Pools& ThePools() {
    static Pools* pools = new Pools();
    return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocateObjectMemory(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    Pools& pools = ThePools();
    SizeClass& c = pools.classes[ClassOf(size)];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    const std::size_t blockBytes = (ClassOf(size) + 1) * kGrain;
    if (static_cast<std::size_t>(c.end - c.next) < blockBytes) {
        // The list has room before the chunk is made, so a failure leaks nothing.
        void*& kept = pools.chunks.emplace_back(nullptr);
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        kept = chunk;
        c.next = chunk;
        c.end = chunk + kChunkBytes - kChunkBytes % blockBytes;
    }
    void* block = c.next;
    c.next += blockBytes;
    return block;
}

void FreeObjectMemory(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = ThePools().classes[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = c.free;
    c.free = freed;
}

#endif

}  // namespace engine::detail

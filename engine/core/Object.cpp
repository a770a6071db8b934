/*
 * Keeps one process-wide table in which each Object owns a slot, and turns handles back into
 * pointers by matching index and generation. The constructor registers and the destructor
 * releases; in between, Invalidate can mark the slot dead, so handles read as empty while the
 * memory still exists. Destroy only checks its argument and hands the work to Engine.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectMemory.h"

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool live = false;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays unused so a zero handle is null
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
    int nextInstanceId = 0;
};

// Never destroyed: caches of assets are statics too, and their objects leave the table when they
// are freed, whatever the order in which statics go at exit.
Table& TheTable() {
    static Table* table = new Table();
    return *table;
}

}  // namespace

ObjectHandle ObjectTable::Register(Object* object) {
    auto& t = TheTable();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    // Taken after the push_back, which may move the slots and would leave an earlier reference
    // dangling.
    Slot& s = t.slots[index];
    s.object = object;
    s.live = true;
    ++t.live;
    return {index, s.generation};
}

void ObjectTable::Invalidate(Object* object) {
    auto& t = TheTable();
    const ObjectHandle h = object->handle_;
    if (h.index == 0 || h.index >= t.slots.size()) return;
    Slot& s = t.slots[h.index];
    // A repeated call stops here, so the live count drops once per registration.
    if (!s.live || s.generation != h.generation) return;
    s.live = false;
    --t.live;
}

// Works with or without an earlier Invalidate. The first object gets {1, 1}; its release raises
// slot 1 to generation 2, so the next object there gets {1, 2} and the old handle no longer
// matches.
void ObjectTable::Release(ObjectHandle h) {
    auto& t = TheTable();
    if (h.index == 0 || h.index >= t.slots.size()) return;
    Slot& s = t.slots[h.index];
    if (s.generation != h.generation) return;
    if (s.live) --t.live;
    s.object = nullptr;
    s.live = false;
    ++s.generation;
    // Generation 0 means null, so a wrapped counter skips it.
    if (s.generation == 0) s.generation = 1;
    t.free.push_back(h.index);
}

Object* ObjectTable::Resolve(ObjectHandle h) {
    return IsLive(h) ? TheTable().slots[h.index].object : nullptr;
}

bool ObjectTable::IsLive(ObjectHandle h) {
    const auto& t = TheTable();
    if (h.index == 0 || h.index >= t.slots.size()) return false;
    const Slot& s = t.slots[h.index];
    return s.live && s.generation == h.generation;
}

std::size_t ObjectTable::LiveCount() { return TheTable().live; }

void* Object::operator new(std::size_t size) { return detail::AllocateObjectMemory(size); }

void Object::operator delete(void* block, std::size_t size) noexcept { detail::FreeObjectMemory(block, size); }

Object::Object() {
    // Runs before any derived constructor, so the handle is already live while the rest of the
    // object is being built.
    handle_ = ObjectTable::Register(this);
    instanceId_ = ++TheTable().nextInstanceId;
}

Object::~Object() { ObjectTable::Release(handle_); }

bool Object::IsAlive() const { return !destroyed_ && ObjectTable::IsLive(handle_); }

void Object::OnDestroyRequested() {}

void Object::Destroy(Object* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0.0f) {
        Engine::Get().ScheduleDestroy(object, delay);
        return;
    }
    Engine::Get().DestroyNow(object);
}

void Object::DestroyImmediate(Object* object) { Destroy(object); }

void Object::DontDestroyOnLoad(Object* object) {
    if (object) Engine::Get().MakePersistent(object);
}

Object* Object::FindByInstanceID(int instanceId) {
    const auto& t = TheTable();
    // A linear walk over the slots; dead ones are skipped even though they hold their pointer
    // until Release.
    for (const auto& s : t.slots) {
        if (s.live && s.object && s.object->instanceId_ == instanceId) return s.object;
    }
    return nullptr;
}

}  // namespace engine

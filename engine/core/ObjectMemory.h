#pragma once
// Memory for engine objects (game objects and components). Blocks of one size are carved one after
// the other from large chunks, so objects made in a row lie next to each other and a frame that
// walks thousands of behaviours streams through memory instead of hopping across the heap. Freed
// blocks are reused by the next object of the same size; chunks are kept for the process's life.
// Main thread only, as objects are. Under AddressSanitizer every block comes from the heap, so
// freed objects stay poisoned.

#include <cstddef>

namespace engine::detail {

void* AllocateObjectMemory(std::size_t size);
void FreeObjectMemory(void* block, std::size_t size) noexcept;

}  // namespace engine::detail

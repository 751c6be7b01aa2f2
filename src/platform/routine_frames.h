#pragma once
#include <cstddef>

namespace platform {

// Memory for routine frames: a frame that ends goes back to a free list of its size class, so starting a
// routine in a warm game allocates nothing. One thread, as the whole engine. Sanitizer builds use the heap
// directly, so every frame's use after its end is still caught.
void* TakeRoutineFrame(std::size_t size);
void GiveRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace platform

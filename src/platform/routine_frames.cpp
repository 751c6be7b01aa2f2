/*
 * Hands out coroutine frames from free lists by size class; a frame must come back with the size
 * it was taken with, since that picks its list.
 */
#include "platform/routine_frames.h"

#include <new>
#include <vector>

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 64;      // size classes of 64 bytes ...
constexpr std::size_t kClasses = 32;    // ... up to 2 KiB; larger frames come from the heap each time

std::vector<void*>& FreeList(std::size_t sizeClass) {
  static std::vector<void*> lists[kClasses];
  return lists[sizeClass];
}

// 64 bytes give class 0, 65 give 1, and 2049 give 32, which goes to the heap.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* TakeRoutineFrame(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c >= kClasses) return ::operator new(size);
  std::vector<void*>& list = FreeList(c);
  // A full class size, 128 bytes for 65, so the block can later serve any frame of its class.
  if (list.empty()) return ::operator new((c + 1) * kGrain);
  void* frame = list.back();
  list.pop_back();
  return frame;
}

void GiveRoutineFrame(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  std::vector<void*>& list = FreeList(c);
  // Growing the list may throw, which would terminate in a noexcept function.
  try {
    list.push_back(frame);
  } catch (...) {
    ::operator delete(frame);
  }
}

}  // namespace platform

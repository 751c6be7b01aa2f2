#pragma once
#include <cstddef>
#include <vector>

namespace platform {

// Makes room for one more entry in a record that keeps only its newest `most`: when it is full, the older
// half goes at once, so a session of thousands of matches holds no more than a short one, and adding stays
// cheap on average.
template <class T>
void MakeRoomForOne(std::vector<T>& kept, std::size_t most) {
  if (kept.size() >= most) kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(most / 2));
}

}  // namespace platform

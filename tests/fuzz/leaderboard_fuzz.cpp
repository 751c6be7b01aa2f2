#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "platform/services/leaderboard.h"

// Any bytes as the stored scores file: read, listed and written back without fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::WriteScratchFile("scores.json", data, size);
  platform::LocalLeaderboard board(path);
  board.SetLocalProfile("FUZZ", "fr");
  for (const auto& entry : board.Entries("victories")) (void)entry;
  return 0;
}

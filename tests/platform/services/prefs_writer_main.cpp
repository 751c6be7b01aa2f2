// Helper of the preference store's crash test, run as its own process and killed at a random moment.
// Plays frames that each set "counter" = stored + 1, stored + 2, ... (and a second key with it), and
// reports each value on standard output only after the disk writer has done the frame's write, so the
// test knows which writes had completed when the kill came.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/file_preference_store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <prefs file> <count>\n", argv[0]);
    return 2;
  }
  platform::FilePreferenceStore store(argv[1]);
  const int count = std::atoi(argv[2]);
  const int start = store.GetInt("counter", 0);
  // Some bulk, so a write is more than a few bytes and a torn file could not pass for a whole one.
  if (!store.HasKey("padding")) store.SetString("padding", std::string(4096, 'x'));
  for (int i = 1; i <= count; ++i) {
    store.SetInt("counter", start + i);
    store.SetInt("frame parity", i % 2);
    store.EndFrame();
    store.WaitForWrites();  // reported only once the writer has it on the disk
    if (!store.saved()) return 1;
    std::printf("%d\n", start + i);
    std::fflush(stdout);
  }
  return 0;
}

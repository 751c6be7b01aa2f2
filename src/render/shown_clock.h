#pragma once
#include <map>
#include <string>

namespace render {

// How long each drawn thing (by address) has been showing the same words: entrance animations play
// from the moment a text appears, again when it is shown after a pause or its words change.
class ShownClock {
 public:
  float SecondsShown(const void* key, const std::string& words, double now, long frame);
  // Forgets what was not drawn this frame or the one before.
  void Prune(long frame);

 private:
  struct Entry {
    std::string words;
    double since = 0;
    long lastFrame = 0;
  };
  std::map<const void*, Entry> entries_;
};

}  // namespace render

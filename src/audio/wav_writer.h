#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace audio {

// Writes blocks of the mix to a 16-bit stereo WAV file as they come; the header's sizes are filled in
// when it closes.
class WavWriter {
 public:
  // Opens (replacing) the file; `error` says why not.
  bool Open(const std::string& path, std::string* error);
  void Write(const std::int16_t* samples, std::size_t count);
  // Completes the header; false (with `error`) when the file could not be written whole.
  bool Close(std::string* error = nullptr);
  ~WavWriter();
  bool open() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::uint64_t dataBytes_ = 0;
  bool failed_ = false;
};

}  // namespace audio

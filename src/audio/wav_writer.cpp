/*
 * Streams 16-bit PCM samples into a WAV file whose size isn't known until the end. Open writes a
 * header with zero sizes, Write appends samples and counts bytes, and Close goes back to the start
 * to write the header again with the true size. A failed write sets a flag that makes later writes
 * do nothing and makes Close return false.
 */
#include "audio/wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "audio/audio_format.h"

namespace audio {
namespace {

// Writes the low byte first, as WAV needs, whatever the machine's own order: 0x12345678 becomes 78
// 56 34 12.
void Put32(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* at, std::uint16_t v) {
  at[0] = static_cast<unsigned char>(v);
  at[1] = static_cast<unsigned char>(v >> 8);
}

// The 44-byte header of a PCM file holding `dataBytes` of samples.
void Header(unsigned char* h, std::uint32_t dataBytes) {
  std::memcpy(h, "RIFF", 4);
  // This size leaves out the first 8 bytes, so it is the other 36 of the header plus the samples.
  Put32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, kChannels);
  Put32(h + 24, kSampleRate);
  Put32(h + 28, kSampleRate * kChannels * 2);
  Put16(h + 32, kChannels * 2);
  Put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, dataBytes);
}

}  // namespace

bool WavWriter::Open(const std::string& path, std::string* error) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    if (error) *error = path + ": " + std::strerror(errno);
    return false;
  }
  unsigned char header[44];
  Header(header, 0);
  failed_ = std::fwrite(header, 1, sizeof header, file_) != sizeof header;
  return true;
}

// `count` is in single samples, not frames: one stereo frame counts as two.
void WavWriter::Write(const std::int16_t* samples, std::size_t count) {
  if (!file_ || failed_) return;
  // A WAV file cannot say more than 4 GB; past it the mix is cut and the file says so on closing.
  if (dataBytes_ + count * 2 > 0xFFFFFFF0u) {
    failed_ = true;
    return;
  }
  unsigned char bytes[2 * kBlockSamples];
  std::size_t done = 0;
  while (done < count && !failed_) {
    const std::size_t n = std::min(count - done, kBlockSamples);
    for (std::size_t i = 0; i < n; ++i) Put16(bytes + 2 * i, static_cast<std::uint16_t>(samples[done + i]));
    failed_ = std::fwrite(bytes, 2, n, file_) != n;
    done += n;
  }
  dataBytes_ += count * 2;
}

bool WavWriter::Close(std::string* error) {
  // After a first Close the pointer is null, so a further call, such as the destructor's, touches
  // no file and repeats the result.
  if (!file_) return !failed_;
  unsigned char header[44];
  Header(header, static_cast<std::uint32_t>(dataBytes_));
  if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header, 1, sizeof header, file_) != sizeof header) failed_ = true;
  // Buffered bytes may reach the disk only here, so a failure to close counts as a failed write.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (failed_ && error) *error = path_ + ": the mix could not be written whole";
  return !failed_;
}

WavWriter::~WavWriter() { Close(); }

}  // namespace audio

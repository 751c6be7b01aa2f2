#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quizdown {

// A stable 64-bit hash (FNV-1a) of a canonical record: text fields and whole numbers, each ended by a
// separator, so the same record hashes the same in every build and on every platform. Never fed pointer
// values, wall time or raw floats (positions are rounded to millimetres first).
class EventHash {
 public:
  static constexpr std::uint64_t kEmpty = 0xcbf29ce484222325ULL;

  EventHash& Add(std::string_view text);
  EventHash& Add(std::int64_t number);
  // A length in metres, rounded to whole millimetres.
  EventHash& AddMetres(double metres);
  std::uint64_t value() const { return value_; }

  // Sixteen lower-case hex digits.
  static std::string Hex(std::uint64_t value);
  // Writes every field hashed from now on to `trace`, one a line (null: stop), to find where two runs part.
  static void SetTrace(std::FILE* trace);

  // The hash of a chain: `chain` so far followed by `next`.
  static std::uint64_t Chain(std::uint64_t chain, std::uint64_t next);

 private:
  void Byte(unsigned char byte);
  std::uint64_t value_ = kEmpty;
};

}  // namespace quizdown

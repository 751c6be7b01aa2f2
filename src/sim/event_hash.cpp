/*
 * Folds text into a running 64-bit value one byte at a time. Numbers and lengths become decimal
 * text first, so every field passes through the one text overload, which also writes the trace.
 * The trace target is shared by all hashes and is not closed here.
 */
#include "sim/event_hash.h"

#include <cmath>

namespace quizdown {

namespace {
std::FILE* trace = nullptr;
}  // namespace

void EventHash::SetTrace(std::FILE* to) { trace = to; }

void EventHash::Byte(unsigned char byte) {
  value_ ^= byte;
  value_ *= 0x100000001b3ULL;
}

EventHash& EventHash::Add(std::string_view text) {
  for (const char c : text) Byte(static_cast<unsigned char>(c));
  if (trace) std::fprintf(trace, "%.*s\n", static_cast<int>(text.size()), text.data());
  Byte(0x1f);  // unit separator: "ab","c" and "a","bc" differ
  return *this;
}

EventHash& EventHash::Add(std::int64_t number) { return Add(std::to_string(number)); }

EventHash& EventHash::AddMetres(double metres) {
  // Rounding a NaN or an infinity to an integer has no defined result, so both hash as one fixed
  // word.
  if (!std::isfinite(metres)) return Add("non-finite");
  return Add(static_cast<std::int64_t>(std::llround(metres * 1000.0)));
}

std::string EventHash::Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[value & 0xf];
  return hex;
}

std::uint64_t EventHash::Chain(std::uint64_t chain, std::uint64_t next) {
  return EventHash().Add(Hex(chain)).Add(Hex(next)).value();
}

}  // namespace quizdown

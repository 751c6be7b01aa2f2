#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

// 15 significant digits: every decimal with that many digits survives the trip through a double, so a
// value the game computed as 0.15 rounds as 0.15 and not as the 0.1499999... the double holds.
constexpr int kSignificantDigits = 15;

// Room for the digits of the largest double (309 before the point), its decimals and a carry.
constexpr size_t kMaxDigits = 400;

// |value| rounded half away from zero to `decimals` places, as decimal digits, worked out in place so a
// number shown every frame costs no allocation. Finite values only; not to be copied (the views point
// into its own buffer).
struct Digits {
  char all[kMaxDigits];
  std::string_view whole;     // at least one digit
  std::string_view fraction;  // exactly the requested number of digits

  Digits(double value, int decimals) {
    // "%.*e" gives d.ddd...e±x; only digits and the exponent are read, so the locale's decimal mark never matters.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, std::fabs(value));
    char mantissa[64];
    size_t digits = 0;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') mantissa[digits++] = *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    const auto places = static_cast<size_t>(decimals);

    // The mantissa's first digit sits at 10^exponent; `point` digits of it lie before the decimal point.
    const int point = exponent + 1;
    if (point < -decimals) {  // below half a unit
      std::memset(all, '0', places + 1);
      whole = std::string_view(all, 1);
      fraction = std::string_view(all + 1, places);
      return;
    }
    // Whole and fraction digits together, then cut to `decimals` places. One slot is left free in front
    // for a carry out of the first digit.
    char* const start = all + 1;
    size_t size = 0;
    const auto zeros = [&](size_t count) {
      std::memset(start + size, '0', count);
      size += count;
    };
    if (point <= 0) zeros(1 + static_cast<size_t>(-point));
    std::memcpy(start + size, mantissa, digits);
    size += digits;
    if (point >= kSignificantDigits) zeros(static_cast<size_t>(point - kSignificantDigits));
    const size_t wholeCount = point <= 0 ? 1 : static_cast<size_t>(point);
    const size_t keep = wholeCount + places;
    if (size < keep) zeros(keep - size);
    const bool roundUp = size > keep && start[keep] >= '5';
    size = keep;
    char* first = start;
    if (roundUp) {
      size_t i = keep;
      while (i > 0 && start[i - 1] == '9') start[--i] = '0';
      if (i == 0) {
        *--first = '1';
        ++size;
      } else {
        ++start[i - 1];
      }
    }
    const size_t newWhole = size - places;
    fraction = std::string_view(first + newWhole, places);
    size_t firstNonZero = 0;
    while (firstNonZero < newWhole && first[firstNonZero] == '0') ++firstNonZero;
    whole = firstNonZero == newWhole ? std::string_view("0") : std::string_view(first + firstNonZero, newWhole - firstNonZero);
  }
  Digits(const Digits&) = delete;
  Digits& operator=(const Digits&) = delete;

  bool IsZero() const { return whole == "0" && fraction.find_first_not_of('0') == std::string_view::npos; }
};

std::string_view NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

void AppendFixed(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) {
    out += NonFinite(value);
    return;
  }
  const Digits d(value, decimals);
  // Anything that rounds to zero shows without a sign: "-0.0" reads as a fault on screen.
  if (value < 0 && !d.IsZero()) out += '-';
  out += d.whole;
  if (decimals > 0) {
    out += '.';
    out += d.fraction;
  }
}

std::string Fixed(double value, int decimals) {
  std::string out;
  AppendFixed(out, value, decimals);
  return out;
}

}  // namespace

void AppendF1(std::string& out, double value) { AppendFixed(out, value, 1); }

std::string FormatF1(double value) { return Fixed(value, 1); }

std::string FormatF2(double value) { return Fixed(value, 2); }

std::string FormatN0(double value) {
  if (!std::isfinite(value)) return std::string(NonFinite(value));
  const Digits d(value, 0);
  std::string grouped;
  if (value < 0 && !d.IsZero()) grouped += '-';
  const size_t n = d.whole.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += d.whole[i];
  }
  return grouped;
}

}  // namespace platform

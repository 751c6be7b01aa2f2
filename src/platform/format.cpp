#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// 15 significant digits: every decimal with that many digits survives the trip through a double, so a
// value the game computed as 0.15 rounds as 0.15 and not as the 0.1499999... the double holds.
constexpr int kSignificantDigits = 15;

struct Digits {
  std::string whole;     // at least one digit
  std::string fraction;  // exactly the requested number of digits
};

// |value| rounded half away from zero to `decimals` places, as decimal digits. Finite values only.
Digits RoundMagnitude(double value, int decimals) {
  // "%.*e" gives d.ddd...e±x; only digits and the exponent are read, so the locale's decimal mark never matters.
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, std::fabs(value));
  std::string mantissa;
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') mantissa += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

  // The mantissa's first digit sits at 10^exponent; `point` digits of it lie before the decimal point.
  const int point = exponent + 1;
  if (point < -decimals) return {"0", std::string(static_cast<size_t>(decimals), '0')};  // below half a unit
  std::string all;  // whole and fraction digits together, then cut to `decimals` places
  if (point <= 0) {
    all = "0" + std::string(static_cast<size_t>(-point), '0') + mantissa;
  } else if (point >= kSignificantDigits) {
    all = mantissa + std::string(static_cast<size_t>(point - kSignificantDigits), '0');
  } else {
    all = mantissa;
  }
  const size_t wholeCount = point <= 0 ? 1 : static_cast<size_t>(point);
  const size_t keep = wholeCount + static_cast<size_t>(decimals);
  if (all.size() < keep) all.append(keep - all.size(), '0');
  const bool roundUp = all.size() > keep && all[keep] >= '5';
  all.resize(keep);
  if (roundUp) {
    size_t i = keep;
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
  }
  const size_t newWhole = all.size() - static_cast<size_t>(decimals);
  Digits out;
  out.whole = all.substr(0, newWhole);
  out.fraction = all.substr(newWhole);
  const size_t firstNonZero = out.whole.find_first_not_of('0');
  out.whole = firstNonZero == std::string::npos ? "0" : out.whole.substr(firstNonZero);
  return out;
}

bool IsZero(const Digits& d) {
  return d.whole == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  const Digits d = RoundMagnitude(value, decimals);
  // Anything that rounds to zero shows without a sign: "-0.0" reads as a fault on screen.
  const std::string sign = value < 0 && !IsZero(d) ? "-" : "";
  return sign + d.whole + (decimals > 0 ? "." + d.fraction : "");
}

}  // namespace

std::string FormatF1(double value) { return Fixed(value, 1); }

std::string FormatF2(double value) { return Fixed(value, 2); }

std::string FormatN0(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const Digits d = RoundMagnitude(value, 0);
  std::string grouped;
  const size_t n = d.whole.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += d.whole[i];
  }
  return (value < 0 && !IsZero(d) ? "-" : "") + grouped;
}

}  // namespace platform

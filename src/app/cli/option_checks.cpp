/*
 * Builds the validators that the command line runs on an option's raw text. Each returns an empty
 * string to accept the value, or the message shown to the user to refuse it. The bounds are
 * captured by value, so a validator outlives the call that made it.
 */
#include "app/cli/option_checks.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace app {

namespace {

// Shortest text that reads back as the same number: bounds print as 3600, not 3600.000000.
std::string Shown(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", v);
  return text;
}

}  // namespace

CLI::Validator FiniteIn(double min, double max) {
  const std::string range = "a number from " + Shown(min) + " to " + Shown(max);
  return CLI::Validator(
      [min, max, range](std::string& value) {
        // strtod sets errno on a range error but does not clear it, so an old error would refuse a
        // good number.
        errno = 0;
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        // The whole text must be read, so "12abc" fails; "1e999" fails on errno, and "inf" and
        // "nan", which strtod accepts, fail on isfinite.
        const bool number = !value.empty() && end && *end == '\0' && errno == 0 && std::isfinite(v);
        return number && v >= min && v <= max ? std::string() : "expected " + range;
      },
      range);
}

CLI::Validator FiniteInOr(double min, double max, const std::string& word) {
  const CLI::Validator number = FiniteIn(min, max);
  const std::string expected = "expected " + word + " or a number from " + Shown(min) + " to " + Shown(max);
  return CLI::Validator(
      [number, word, expected](std::string& value) {
        if (value == word) return std::string();
        // The inner check works on a copy, so the option's own text stays as typed.
        std::string copy = value;
        return number(copy).empty() ? std::string() : expected;
      },
      word + "|NUMBER");
}

CLI::Validator Seed() {
  return CLI::Validator(
      [](std::string& value) {
        static const std::string kLargest = "18446744073709551615";
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        // Leading zeros go, but one digit stays: "007" becomes "7" and "000" becomes "0".
        const std::string trimmed = digits ? value.substr(std::min(value.find_first_not_of('0'), value.size() - 1)) : "";
        // Digit strings of equal length sort as text just as they do as numbers, so nothing is
        // converted that could overflow.
        const bool fits = digits && (trimmed.size() < kLargest.size() || (trimmed.size() == kLargest.size() && trimmed <= kLargest));
        return fits ? std::string() : "expected a whole number from 0 (from the clock) to " + kLargest;
      },
      "SEED");
}

CLI::Validator NotEmpty() {
  return CLI::Validator([](std::string& value) { return value.empty() ? std::string("expected a value, not nothing") : std::string(); },
                        "TEXT");
}

CLI::Validator WindowSize() {
  const std::string expected = "expected WIDTHxHEIGHT, each from " + std::to_string(kSmallestWindowSide) + " to " +
                               std::to_string(kLargestWindowSide) + ", e.g. 540x960";
  return CLI::Validator(
      [expected](std::string& value) {
        std::smatch m;
        // Five digits at most keep stoi within int; "100x960" matches here but fails below, as 100
        // is under 120.
        if (!std::regex_match(value, m, std::regex("([0-9]{1,5})x([0-9]{1,5})"))) return expected;
        for (int side : {std::stoi(m[1]), std::stoi(m[2])})
          if (side < kSmallestWindowSide || side > kLargestWindowSide) return expected;
        return std::string();
      },
      "WxH");
}

}  // namespace app

/*
 * Builds the checks that CLI11 runs on an option's text before it is converted. A check accepts by
 * returning an empty string and refuses by returning the message to show. Bounds and words given
 * to a builder are copied into its check, which runs long after the builder has returned. Trimming
 * is separate: it walks an app and its commands, so it has to be called once their options have
 * been added.
 */
#include "app/cli/option_checks.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

constexpr const char* kBlanks = " \t";

std::string Trimmed(const std::string& value) {
  const auto first = value.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::string();
  return value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigits(const std::string& text, size_t least, size_t most) {
  return text.size() >= least && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
}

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
        errno = 0;
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        // On empty text strtod also stops at '\0' and gives 0, hence the test for empty. The end
        // test refuses "12a", errno refuses "1e999", and isfinite refuses "inf" and "nan".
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
        // Leading zeros go but the last digit stays: "0042" gives "42" and "000" gives "0".
        const std::string trimmed = digits ? value.substr(std::min(value.find_first_not_of('0'), value.size() - 1)) : "";
        // Compared as text, so nothing can overflow: without leading zeros, fewer digits mean a
        // smaller number, and at equal length text order is number order.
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
        const auto x = value.find('x');
        if (x == std::string::npos) return expected;
        // A second x falls into the right-hand side and fails the digit test, so "540x960x2" is
        // refused. At most five digits reach stoi, which therefore cannot throw.
        for (const std::string& side : {value.substr(0, x), value.substr(x + 1)})
          if (!IsDigits(side, 1, 5) || std::stoi(side) < kSmallestWindowSide || std::stoi(side) > kLargestWindowSide)
            return expected;
        return std::string();
      },
      "WxH");
}

std::optional<std::array<float, 4>> ParseSafeArea(const std::string& text) {
  std::array<float, 4> sides{};
  size_t start = 0;
  for (size_t i = 0; i < sides.size(); ++i) {
    const size_t comma = text.find(',', start);
    // The first three numbers must end at a comma and the fourth must not, so three or five
    // numbers are refused.
    if ((comma == std::string::npos) != (i + 1 == sides.size())) return std::nullopt;
    const std::string number = Trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    const size_t point = number.find('.');
    // Digits are needed on both sides of a point: ".5" fails here and "5." on the next line.
    if (!IsDigits(number.substr(0, point), 1, 4)) return std::nullopt;
    if (point != std::string::npos && !IsDigits(number.substr(point + 1), 1, 6)) return std::nullopt;
    sides[i] = std::strtof(number.c_str(), nullptr);
    // After the fourth number comma is npos and this wraps to 0, which is not used, as the loop is
    // over.
    start = comma + 1;
  }
  return sides;
}

CLI::Validator SafeArea() {
  return CLI::Validator(
      [](std::string& value) {
        return ParseSafeArea(value) ? std::string()
                                    : std::string("expected TOP,BOTTOM,LEFT,RIGHT in canvas units, e.g. 120,60,0,0");
      },
      "T,B,L,R");
}

void TrimOptionValues(CLI::App& app) {
  // CLI11 puts a transform ahead of the checks already on the option, so they see the trimmed
  // text.
  for (CLI::Option* option : app.get_options())
    if (option->nonpositional())
      option->transform([](std::string value) { return Trimmed(value); });
  // The filter that accepts everything is needed: without one, CLI11 gives only the commands met
  // while parsing.
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) TrimOptionValues(*command);
}

}  // namespace app

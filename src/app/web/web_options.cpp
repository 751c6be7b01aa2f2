/*
 * Reads the address's query into options: splits it at '&', then each part at its first '=',
 * decodes both sides and checks the value by its key. A bad value or unknown key adds a line to
 * the problems and leaves the options as they were, so parsing always runs to the end. When a key
 * is repeated, the last valid value wins.
 */
#include "app/web/web_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: '+' is a space, %XY a byte; a broken escape stays as it is.
std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // For "%2F" this is 2 * 16 + 15 = 47, the byte for '/'.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<double> Fraction(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Trailing characters mean the text was not wholly a number, so "0.5x" is refused; "nan" and
  // "inf", which strtod accepts, are refused too.
  if (*end != '\0' || !std::isfinite(value) || value < 0 || value > 1) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> Count(const std::string& text) {
  // Checked first because strtoull takes a leading minus sign and wraps the result.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // strtoull sets errno only on failure, so an old ERANGE would reject a good number.
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

}  // namespace

WebOptions ParseWebQuery(const std::string& query) {
  WebOptions options;
  size_t at = !query.empty() && query[0] == '?' ? 1 : 0;
  while (at <= query.size()) {
    size_t end = query.find('&', at);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(at, end - at);
    // After the last part this is one past the size, which ends the loop.
    at = end + 1;
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    // Decoding comes after the splitting, so an escaped '&' or '=' stays part of its key or value.
    const std::string key = Decode(part.substr(0, equals));
    const bool hasValue = equals != std::string::npos;
    const std::string value = hasValue ? Decode(part.substr(equals + 1)) : "";
    if (key == "bot-skill") {
      if (const auto skill = Fraction(value))
        options.botSkill = skill;
      else
        options.problems.push_back("bot-skill: expected a number from 0 to 1, got '" + value + "'");
    } else if (key == "seed") {
      if (const auto seed = Count(value))
        options.seed = *seed;
      else
        options.problems.push_back("seed: expected a whole number, got '" + value + "'");
    } else if (key == "scene") {
      if (!value.empty())
        options.scene = value;
      else
        options.problems.push_back("scene: expected a scene name");
    } else if (key == "verbose") {
      // A bare "verbose" turns it on; a value other than "1" or "true" turns it off without a
      // problem line.
      options.verbose = !hasValue || value == "1" || value == "true";
    } else {
      options.problems.push_back("unknown option '" + key + "'");
    }
  }
  return options;
}

}  // namespace app

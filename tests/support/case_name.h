#pragma once
// Readable names for the cases of parameterised tests: the same in every build, unlike a dump of a
// parameter's bytes.
#include <cctype>
#include <initializer_list>
#include <sstream>
#include <string>

namespace testing_support {

// A number as it would be written: -3.6 -> "minus3_6", 450 -> "450".
inline std::string NumberName(double value) {
  std::ostringstream out;
  out << value;
  std::string name;
  for (char c : out.str()) {
    if (c == '-') name += "minus";
    else if (c == '.') name += '_';
    else name += c;
  }
  return name;
}

// Words and numbers joined by '_', keeping only what a test name may hold.
inline std::string CaseName(std::initializer_list<std::string> parts) {
  std::string name;
  for (const std::string& part : parts) {
    if (!name.empty()) name += '_';
    for (char c : part) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

}  // namespace testing_support

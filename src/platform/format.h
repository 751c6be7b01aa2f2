#pragma once
#include <string>

namespace platform {

// Number formats shown on screen, English and culture independent.
std::string FormatF1(double value);  // one decimal: "12.3"
std::string FormatF2(double value);  // two decimals: "12.34"
std::string FormatN0(double value);  // grouped thousands, no decimals: "1,234"

}  // namespace platform

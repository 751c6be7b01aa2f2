#pragma once
#include <string>

namespace platform {

// Number formats shown on screen, English and culture independent.
std::string FormatF1(double value);  // one decimal: "12.3"
std::string FormatF2(double value);  // two decimals: "12.34"
std::string FormatN0(double value);  // grouped thousands, no decimals: "1,234"
// FormatF1's text added to the end of `out`, without allocating once `out` has the room (a caption
// formatted every frame into a string kept from frame to frame).
void AppendF1(std::string& out, double value);

}  // namespace platform

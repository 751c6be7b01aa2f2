#pragma once
#include <string>

namespace platform {

// A tag or name turned into a number once, so that what the frame compares is two numbers. The same text
// always gives the same id, for the whole process.
using NameId = int;
NameId InternName(const std::string& text);

}  // namespace platform

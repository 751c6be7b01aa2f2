#pragma once
#include <string>

namespace platform {

// Text typed by players and written by authors is UTF-8; editing works on whole characters (code points).
// Malformed bytes decode as U+FFFD so a bad string can be shown and edited rather than refused.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);
std::string EncodeUtf8(char32_t c);
// The same into strings kept by the caller, for text worked over every frame: DecodeUtf8's characters
// replace what `out` held; EncodeUtf8's bytes of `c` go on the end of `out`.
void DecodeUtf8Into(const std::string& utf8, std::u32string& out);
void AppendUtf8(std::string& out, char32_t c);
// Number of characters (code points) in a UTF-8 string.
size_t Utf8Length(const std::string& utf8);

}  // namespace platform

#pragma once
#include <string>
#include <string_view>

namespace quizdown {

// Upper case by fixed, culture-independent rules, on UTF-8 text. Covers ASCII, Latin-1 Supplement,
// Latin Extended-A, the regular pairs of Latin Extended-B (ơ, ǎ, ș, ț …), Greek (with tonos and final
// sigma) and Cyrillic, as Unicode's simple case mapping has them; every other character, and any
// malformed byte, is copied unchanged. Only one-to-one mappings are used, so the text never changes
// length in characters: "ß" stays "ß" (not "SS"), "ı" becomes "I", "ſ" becomes "S".
std::string ToUpperInvariant(std::string_view utf8);

// The upper-case partner of one character, or the character itself.
char32_t ToUpperInvariant(char32_t c);

}  // namespace quizdown

/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is invalid in
 * either direction. The string-returning functions wrap DecodeUtf8Into and AppendUtf8, which hold
 * the actual rules.
 */
#include "platform/ui/utf8.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(const std::string& utf8) {
  std::u32string out;
  DecodeUtf8Into(utf8, out);
  return out;
}

void DecodeUtf8Into(const std::string& utf8, std::u32string& out) {
  out.clear();
  // Each character uses up at least one byte, so the byte count is always enough room.
  out.reserve(utf8.size());
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    size_t length = 0;
    char32_t c = 0;
    // Smallest value that needs this sequence length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      length = 2;
      c = b0 & 0x1Fu;
      minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3;
      c = b0 & 0x0Fu;
      minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      length = 4;
      c = b0 & 0x07u;
      minimum = 0x10000;
    } else {
      // A stray continuation byte or a byte from F8 up gives one replacement by itself.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t taken = 1;
    for (; taken < length && i + taken < n; ++taken) {
      const auto b = static_cast<unsigned char>(utf8[i + taken]);
      if (!IsContinuation(b)) break;
      // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      c = (c << 6) | (b & 0x3Fu);
    }
    // A short sequence, an overlong form, a surrogate or a value past Unicode is one replacement for the
    // bytes read so far; the next lead byte starts afresh.
    if (taken < length || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(kReplacement);
    } else {
      out.push_back(c);
    }
    // At least 1, so the loop advances. The byte that broke a sequence is not consumed: E2 41
    // gives U+FFFD and then 'A'.
    i += taken;
  }
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // U+00E9 becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  // A lower bound only; characters from 0x80 up take two to four bytes.
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

size_t Utf8Length(const std::string& utf8) { return DecodeUtf8(utf8).size(); }

}  // namespace platform

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The faces the game draws with, by content name: captions and buttons, body text, and questions and
// answers (a face whose letters never read as each other).
inline constexpr const char* kDisplayFontFile = "fonts/eurofurence-bold.ttf";
inline constexpr const char* kBodyFontFile = "fonts/quicksand-bold.ttf";
inline constexpr const char* kLegibleFontFile = "fonts/legible-bold.ttf";
inline constexpr const char* kFontFiles[] = {kDisplayFontFile, kBodyFontFile, kLegibleFontFile};

// The letters every face must have: the game's own captions, numbers and the '?' shown for a missing
// letter are printable ASCII.
inline constexpr char32_t kFontNeededFirst = 0x20;
inline constexpr char32_t kFontNeededLast = 0x7E;

// Fonts above this size are refused unread (the shipped ones are under 200 KB).
inline constexpr size_t kMaxFontFileBytes = 32u << 20;

// What is wrong with a TrueType font file, judged before the glyph reader sees it: that reader trusts
// every offset and count in the file, so a cut or damaged file would make it read outside the bytes.
// Nothing when the table directory, every table and glyph outline the reader uses lie inside the file,
// composite glyphs neither loop nor overflow, and each needed letter has a glyph. U+FFFF (no character)
// is left out of the check: a font that passes must never be asked for it.
std::optional<std::string> FontFileProblem(std::string_view bytes);

// Which characters a font has a glyph for (the renderer draws "?" for the others). Only for a file that
// FontFileProblem passed.
class FontCoverage {
 public:
  explicit FontCoverage(std::string bytes);
  ~FontCoverage();
  FontCoverage(FontCoverage&&) noexcept;
  bool Has(char32_t c) const;

 private:
  struct Reader;
  std::unique_ptr<Reader> reader_;
};

}  // namespace platform

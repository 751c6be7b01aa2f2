/*
 * Tests that a font is either accepted or refused with a stated reason, and that the game still
 * gets its faces when a file is bad. FontBytes holds a font in memory and finds its way through
 * the table directory, so a case can change a field or two and hand the bytes to both
 * FontFileProblem and Font::Load, whose reasons must agree. Another test cuts the fonts at many
 * lengths and draws from whatever still loads. The last ones put good and bad files into temporary
 * folders and check which copy LoadFontFaces picks and what it logs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "render/font.h"
#include "render/font_faces.h"
#include "render/glyph_atlas.h"
#include "support/log_capture.h"
#include "support/temp_content.h"

namespace {

using platform::FontFileProblem;
using platform::LogLevel;
// The faces as plain numbers, to index the fonts and bytes that LoadFontFaces returns.
constexpr int kDisplay = static_cast<int>(render::FontFace::Display), kBody = static_cast<int>(render::FontFace::Body),
              kLegible = static_cast<int>(render::FontFace::Legible);

std::string Shipped(const char* name) { return platform::ContentStore::Embedded().Read(name).value_or(""); }

// A font's bytes with the few reads and writes the damaged cases need.
struct FontBytes {
  std::string bytes;
  // Font files store the high byte first: bytes 01 02 read as 258. The casts to unsigned char keep
  // a byte of 0x80 or more from turning negative and spoiling the sum. Both bytes must lie inside
  // the string, as nothing here checks it.
  std::uint32_t U16(size_t at) const {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
  }
  std::uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
  // Overwrites two bytes in place, so the file keeps its length and the other tables stay where
  // they are. Bits above the low 16 are dropped.
  void Put16(size_t at, std::uint32_t v) {
    bytes[at] = static_cast<char>(v >> 8);
    bytes[at + 1] = static_cast<char>(v);
  }
  void Put32(size_t at, std::uint32_t v) {
    Put16(at, v >> 16);
    Put16(at + 2, v & 0xFFFF);
  }
  // Gives the place of a table's data. The table count is at 4 and the 16-byte records start at
  // 12, each with its tag first and its data offset 8 bytes in, so the second record is at 28 and
  // its offset at 36. A missing tag fails the test and gives 0.
  size_t Table(const char* tag) const {
    for (size_t i = 0; i < U16(4); ++i)
      if (bytes.compare(12 + 16 * i, 4, tag) == 0) return U32(12 + 16 * i + 8);
    ADD_FAILURE() << "no table " << tag;
    return 0;
  }
  // Gives the place of the directory record itself, not of the data it points to, for cases that
  // damage the directory.
  size_t TableRecord(const char* tag) const {
    for (size_t i = 0; i < U16(4); ++i)
      if (bytes.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
    return 0;
  }
  int Glyphs() const { return static_cast<int>(U16(Table("maxp") + 4)); }
  bool LongOffsets() const { return U16(Table("head") + 50) == 1; }
  // The offset of glyph g within 'glyf'. The short form stores half the offset in 16 bits, so it
  // is doubled here: a stored 50 means byte 100. Entry Glyphs() is valid too and marks the end of
  // the last glyph.
  size_t Loca(int g) const { return LongOffsets() ? U32(Table("loca") + 4 * static_cast<size_t>(g)) : 2 * U16(Table("loca") + 2 * static_cast<size_t>(g)); }
  // Undoes what Loca reads, so in the short form v has to be even: 101 would be stored as 50 and
  // read back as 100.
  void PutLoca(int g, size_t v) {
    if (LongOffsets())
      Put32(Table("loca") + 4 * static_cast<size_t>(g), static_cast<std::uint32_t>(v));
    else
      Put16(Table("loca") + 2 * static_cast<size_t>(g), static_cast<std::uint32_t>(v / 2));
  }
  // The first glyph whose contour count passes the test; its place in the file.
  size_t FindGlyph(const std::function<bool(int)>& contours, int* which = nullptr) const {
    for (int g = 0; g < Glyphs(); ++g) {
      // Equal neighbouring offsets mean a glyph without an outline, such as a space; it has no
      // contour count to read.
      if (Loca(g + 1) == Loca(g)) continue;
      const size_t at = Table("glyf") + Loca(g);
      // The count is signed: 0xFFFF has to read as -1, because a negative count marks a composite
      // glyph.
      if (contours(static_cast<std::int16_t>(U16(at)))) {
        if (which) *which = g;
        return at;
      }
    }
    ADD_FAILURE() << "no such glyph";
    return 0;
  }
  // The Unicode map the reader picks (the last Unicode record).
  size_t UnicodeMap() const {
    const size_t cmap = Table("cmap");
    size_t chosen = 0;
    for (size_t i = 0; i < U16(cmap + 2); ++i) {
      const size_t record = cmap + 4 + 8 * i;
      // Takes platform 0, or platform 3 with encoding 1 or 10. There is no break, so a later match
      // replaces an earlier one; with no match the result stays 0.
      if (U16(record) == 0 || (U16(record) == 3 && (U16(record + 2) == 1 || U16(record + 2) == 10))) chosen = cmap + U32(record + 4);
    }
    return chosen;
  }
};

// Each call reads the font anew, so a case can damage its copy without touching the next one's.
FontBytes Display() { return {Shipped(platform::kDisplayFontFile)}; }
FontBytes Body() { return {Shipped(platform::kBodyFontFile)}; }

TEST(FontFiles, ShippedFontsPassAndLoad) {
  for (const char* name : platform::kFontFiles) {
    const std::string bytes = Shipped(name);
    EXPECT_EQ(FontFileProblem(bytes), std::nullopt) << name;
    render::Font font;
    std::string why;
    EXPECT_TRUE(font.Load(bytes, &why)) << name << ": " << why;
    // Loading alone does not show that outlines can be read, so one letter is drawn as well.
    EXPECT_TRUE(font.BakeDistanceField('A', render::GlyphAtlas::kBakeSize, render::GlyphAtlas::kPadding,
                                       render::GlyphAtlas::kDistanceScale));
    // U+FFFF (whose map entry the shipped display font points anywhere) and codes past Unicode are missing.
    EXPECT_EQ(font.Advance(0xFFFF), font.Advance('?')) << name;
    EXPECT_EQ(font.Advance(0x7FFFFFFF), font.Advance('?')) << name;
  }
}

// Each case damages one thing the glyph reader would trust; the check names it and the face refuses it.
TEST(FontFiles, DamagedFontsAreRefusedWithTheirFault) {
  const struct {
    const char* what;
    std::function<FontBytes()> make;
    const char* expected;
  } cases[] = {
      {"empty file", [] { return FontBytes{}; }, "too short for a font"},
      {"eleven bytes", [] { return FontBytes{Display().bytes.substr(0, 11)}; }, "too short for a font"},
      {"cut after its table directory",
       [] {
         FontBytes f = Display();
         // Keeps the 12-byte header and the whole directory, so the records are readable but the
         // data they point to is gone.
         return FontBytes{f.bytes.substr(0, 12 + 16 * f.U16(4))};
       },
       "lies outside the file"},
      {"cut in half", [] { return FontBytes{Display().bytes.substr(0, Display().bytes.size() / 2)}; }, "lies outside the file"},
      {"random bytes",
       [] {
         std::string noise(4096, '\0');
         // A fixed start makes the noise the same on every run, so a failure can be repeated. The
         // unsigned arithmetic wraps, and the shift keeps the top byte of each step.
         std::uint32_t state = 12345;
         for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
         return FontBytes{noise};
       },
       "not a TrueType font"},
      {"CFF outlines", [] { FontBytes f = Display(); f.Put32(0, 0x4F54544F); return f; }, "CFF"},
      {"a collection", [] { FontBytes f = Display(); f.Put32(0, 0x74746366); return f; }, "collection"},
      {"table count past the end", [] { FontBytes f = Display(); f.Put16(4, 20000); return f; }, "table directory"},
      {"table length past the end",
       [] {
         FontBytes f = Display();
         // The length is the last field of a record, 12 bytes in; the offset before it stays
         // right, so only the length is at fault.
         f.Put32(f.TableRecord("hmtx") + 12, 0x7FFFFFFF);
         return f;
       },
       "'hmtx' table lies outside"},
      {"glyph offsets going backwards",
       [] {
         FontBytes f = Display();
         // Entry 7 is where glyph 6 ends, so glyph 5 now starts after glyph 6 does, provided glyph
         // 6 has any data.
         f.PutLoca(5, f.Loca(7));
         return f;
       },
       "go backwards"},
      {"glyphs past their table",
       [] {
         FontBytes f = Display();
         // The entry after the last glyph is the end of all outlines; moving only that one leaves
         // the order of the offsets intact.
         f.PutLoca(f.Glyphs(), f.Loca(f.Glyphs()) + 4096);
         return f;
       },
       "past the end of the 'glyf' table"},
      {"contours out of order",
       [] {
         FontBytes f = Display();
         // A glyph has a 10-byte header and then one 16-bit end point per contour, so the second
         // end point, at 12, exists only with two contours or more.
         const size_t at = f.FindGlyph([](int contours) { return contours >= 2; });
         f.Put16(at + 12, f.U16(at + 10));  // the second contour ends where the first does
         return f;
       },
       "contours out of order"},
      {"point data cut short",
       [] {
         FontBytes f = Display();
         const size_t at = f.FindGlyph([](int contours) { return contours >= 1; });
         // The last contour's end point gives the number of points, less one. With three contours
         // it is at 10 + 2 * 2 = 14.
         f.Put16(at + 10 + 2 * (f.U16(at) - 1), 0xFFFE);  // 65,535 points claimed
         return f;
       },
       "is cut short"},
      {"composite glyph containing itself",
       [] {
         FontBytes f = Body();
         int which = 0;
         const size_t at = f.FindGlyph([](int contours) { return contours < 0; }, &which);
         // In a composite glyph the header is followed by two bytes of flags and then the first
         // part's glyph number, at 12. Putting the glyph's own number there makes a loop.
         f.Put16(at + 12, static_cast<std::uint32_t>(which));
         return f;
       },
       "contains itself"},
      {"character map of an unread format", [] { FontBytes f = Display(); f.Put16(f.UnicodeMap(), 2); return f; }, "format 2"},
      {"character map search fields", [] { FontBytes f = Display(); f.Put16(f.UnicodeMap() + 12, 0xFFFE); return f; },
       "search fields"},
      {"zero line height",
       [] {
         FontBytes f = Display();
         // The ascender is at 4 and the descender at 6; with both at 0 no height is left between
         // them.
         f.Put16(f.Table("hhea") + 4, 0);
         f.Put16(f.Table("hhea") + 6, 0);
         return f;
       },
       "line height"},
      {"widths table too short", [] { FontBytes f = Display(); f.Put16(f.Table("hhea") + 34, 0xFFFF); return f; },
       "'hmtx' table is too short"},
      {"letters missing", [] { FontBytes f = Display(); f.Put16(f.Table("maxp") + 4, 3); return f; }, "letters the game draws"},
      {"kerning lookups outside their table", [] { FontBytes f = Body(); f.Put16(f.Table("GPOS") + 8, 0xFFF0); return f; },
       "'GPOS' table points outside itself"},
  };
  for (const auto& c : cases) {
    const FontBytes f = c.make();
    const auto problem = FontFileProblem(f.bytes);
    // Asserted rather than expected, because the lines below read the problem's text.
    ASSERT_TRUE(problem) << c.what << " passed the check";
    EXPECT_NE(problem->find(c.expected), std::string::npos) << c.what << ": " << *problem;
    render::Font font;
    std::string why;
    EXPECT_FALSE(font.Load(f.bytes, &why)) << c.what;
    // The loader has to pass on the very text of the check, not a wording of its own.
    EXPECT_EQ(why, *problem) << c.what;
    EXPECT_EQ(font.Advance('A'), 0.0f) << c.what;  // unusable, and safe to ask
  }
}

// Every cut of a font is refused, or (cut only in tables the reader never uses) drawn from safely: under
// the address sanitizer a read past the cut would stop the test.
TEST(FontFiles, EveryCutOfAFontIsRefusedOrSafeToDraw) {
  for (const char* name : platform::kFontFiles) {
    const std::string whole = Shipped(name);
    size_t refused = 0, cuts = 0;
    // Starts with the empty file. The step is odd, so cuts fall on even and odd places alike: 0,
    // 509, 1018. The count rises for refused cuts too, since continue still runs the loop's last
    // part.
    for (size_t length = 0; length < whole.size(); length += 509, ++cuts) {
      render::Font font;
      if (!font.Load(whole.substr(0, length))) {
        ++refused;
        continue;
      }
      for (const char32_t c : {U'A', U'g', U'?', U'\u00e9'}) {
        EXPECT_GT(font.Advance(c), 0.0f);
        (void)font.Kerning(c, 'V');
        (void)font.BakeDistanceField(c, render::GlyphAtlas::kBakeSize, render::GlyphAtlas::kPadding,
                                     render::GlyphAtlas::kDistanceScale);
      }
    }
    // Whole-number arithmetic: of 100 cuts at least 91 have to be refused. Without this, a loader
    // that took nearly everything could pass unnoticed.
    EXPECT_GT(refused, cuts * 9 / 10) << "most of a font is tables the reader uses";
  }
}

// The faces come from the content folder, else from the game's own copies; a face neither gives is left out.
TEST(FontFaces, ADamagedOrMissingFaceFallsBackToTheGamesOwnCopy) {
  const std::string display = Shipped(platform::kDisplayFontFile), body = Shipped(platform::kBodyFontFile);
  const struct {
    const char* what;
    // Runs after the folder has been filled with usable fonts, so each case states only its own
    // damage.
    std::function<void(const testing_support::TempContent&)> setUp;
    bool displayFromFolder, bodyFromFolder;
    const char* warning;
  } cases[] = {
      {"both usable", [](const auto&) {}, true, true, nullptr},
      {"display cut short", [&](const auto& dir) { dir.Write(platform::kDisplayFontFile, display.substr(0, 5000)); }, false,
       true, "lies outside the file"},
      {"body missing", [](const auto& dir) { std::filesystem::remove(dir.Path(platform::kBodyFontFile)); }, true, false,
       "there is no such file"},
      {"body replaced by a folder",
       [](const auto& dir) {
         // The file has to go first, as a folder cannot be made under a name that a file holds.
         std::filesystem::remove(dir.Path(platform::kBodyFontFile));
         std::filesystem::create_directories(dir.Path(platform::kBodyFontFile));
       },
       true, false, "a folder, not a file"},
  };
  for (const auto& c : cases) {
    testing_support::TempContent dir;
    // The folder's display face is the body font, so where a face came from shows in its bytes.
    dir.Write(platform::kDisplayFontFile, body);
    dir.Write(platform::kBodyFontFile, body);
    dir.Write(platform::kLegibleFontFile, Shipped(platform::kLegibleFontFile));
    c.setUp(dir);
    // Starts after the folder is set up and before the load, so the lines are those logged while
    // loading.
    testing_support::LogCapture log;
    const render::FontFaces faces = render::LoadFontFaces(dir.Store());
    ASSERT_TRUE(faces.fonts[kDisplay] && faces.fonts[kBody]) << c.what;
    EXPECT_EQ(faces.bytes[kDisplay], c.displayFromFolder ? body : display) << c.what;
    EXPECT_EQ(faces.bytes[kBody], body) << c.what;
    if (!c.warning) {
      EXPECT_TRUE(log.lines().empty()) << c.what;
      // With nothing logged there is no first line for the checks below to read.
      continue;
    }
    // Exactly one line: the damaged face is reported once and the usable ones not at all.
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    const std::string& line = log.lines()[0].message;
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(line.find(c.warning), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find("the game's own copy is used instead"), std::string::npos) << line;
  }
}

TEST(FontFaces, WithNothingToFallBackOnTheFaceIsLeftOut) {
  testing_support::TempContent dir, fallback;
  dir.Write(platform::kDisplayFontFile, "not a font at all");
  dir.Write(platform::kBodyFontFile, Shipped(platform::kBodyFontFile));
  dir.Write(platform::kLegibleFontFile, Shipped(platform::kLegibleFontFile));
  // The first 100 bytes cannot hold a whole font, so the display face fails in both folders while
  // the other two load from the first.
  fallback.Write(platform::kDisplayFontFile, Shipped(platform::kDisplayFontFile).substr(0, 100));
  // Kept in a variable because the load takes its address. Passing it puts this folder in the
  // place of the game's own copies.
  const auto folder = fallback.Store();
  testing_support::LogCapture log;
  const render::FontFaces faces = render::LoadFontFaces(dir.Store(), &folder);
  EXPECT_FALSE(faces.fonts[kDisplay]);
  // A face that is left out has no bytes either, so the refused file's content is not handed on.
  EXPECT_TRUE(faces.bytes[kDisplay].empty());
  EXPECT_TRUE(faces.fonts[kBody] && faces.fonts[kLegible]);
  // The failures in both folders are told in one message, which also says what happens to the
  // text.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].message.find("cannot be used either"), std::string::npos) << log.lines()[0].message;
  EXPECT_NE(log.lines()[0].message.find("its text is drawn in the other faces"), std::string::npos) << log.lines()[0].message;
}

}  // namespace

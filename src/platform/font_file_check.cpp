/*
 * Checks the bytes of a font file against the places stb_truetype will read, since that library
 * follows a file's offsets without testing them, and gives the first problem as a phrase for the
 * user. The checks run in a fixed order, each building on numbers the earlier ones stored: the
 * directory yields the tables, these yield the glyph count and offset width, and those bound the
 * glyph, character map and kerning checks. The library itself opens the font last, to see whether
 * the needed letters are there. A separate small class keeps a font's bytes together with an
 * opened reader and answers whether it has a character.
 */
#include "platform/font_file_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

// The one place stb_truetype is compiled: the check below opens a font with it once the font has passed,
// and the renderer's faces use the same reader.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace platform {

namespace {

// The tags are four letters read as one big-endian number, so the first four bytes of the file
// compare with them directly through U32.
constexpr std::uint32_t kTrueType = 0x00010000;
constexpr std::uint32_t kAppleTrueType = 0x74727565;  // "true"
constexpr std::uint32_t kCffOutlines = 0x4F54544F;    // "OTTO"
constexpr std::uint32_t kCollection = 0x74746366;     // "ttcf"
constexpr std::uint32_t kHeadMagic = 0x5F0F3CF5;
// A composite glyph is drawn by walking its parts recursively and gathering all their points.
constexpr int kMaxPartDepth = 16;
// Both totals count a part again for each use, because nesting multiplies them. If every level
// uses the one below twice, 15 levels make 2 + 4 + ... + 32768 = 65534 parts, and a 16th goes over
// the limit.
constexpr std::uint64_t kMaxGlyphPoints = 1u << 16;
constexpr std::uint64_t kMaxGlyphParts = 1u << 16;

// A half-open range of file offsets, begin included and end not. Offsets are 64-bit so that sums
// of the file's 16- and 32-bit fields do not wrap.
struct Table {
  std::uint64_t begin = 0, end = 0;
  bool found = false;
  // Compares n with the room left instead of adding it to at, so a huge n cannot wrap around; at
  // <= end must be tested first, or the subtraction would. For the range 100 to 120, Has(110, 10)
  // holds and Has(110, 11) does not.
  bool Has(std::uint64_t at, std::uint64_t n) const { return at >= begin && at <= end && n <= end - at; }
  std::uint64_t length() const { return end - begin; }
};

// A glyph's points as the reader will hold them: their bounds (with the origin, which line segments carry
// as their unused control point), how many there may be, and how many parts lie below it.
struct GlyphFacts {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  std::uint64_t points = 0, partCount = 0;
  struct Part {
    int glyph;
    // The 2x2 scale comes first and the offset in font units last: x' = m[0]x + m[2]y + m[4] and
    // y' = m[1]x + m[3]y + m[5], before Resolve's extra factor.
    float matrix[6];
  };
  std::vector<Part> parts;
  // Empty and simple glyphs stay Done from the start. ReadComposite sets Composite, and Resolve
  // moves it through Visiting back to Done.
  enum class State { Done, Composite, Visiting } state = State::Done;
};

// For counts and indexes that are not negative; a negative value would turn into a huge one.
std::uint64_t Wide(int v) { return static_cast<std::uint64_t>(v); }

std::string Letter(char32_t c) { return c == '\'' ? "\"'\"" : "'" + std::string(1, static_cast<char>(c)) + "'"; }

// Made for one run over one file. Each step returns false at the first problem, with the reason
// left in problem_.
class Checker {
 public:
  explicit Checker(std::string_view bytes) : d_(bytes) {}

  std::optional<std::string> Run() {
    // The order matters, and && stops at the first failure: Hmtx needs the counts from Maxp and
    // Hhea, Loca needs the offset width from Head, and Glyphs needs the offsets from Loca. Letters
    // comes last because it lets the library read the file.
    if (!(Directory() && Head() && Maxp() && Hhea() && Hmtx() && Loca() && Glyphs() && Cmap() && Kerning() && Letters()))
      return problem_;
    return std::nullopt;
  }

 private:
  // Returns false so that a check can record its reason and stop in one return statement.
  bool Fail(std::string why) {
    problem_ = std::move(why);
    return false;
  }
  // The readers below test no bounds: the caller must first have shown with Has, or by the file's
  // size, that the bytes are there.
  std::uint8_t U8(std::uint64_t at) const { return static_cast<std::uint8_t>(d_[static_cast<size_t>(at)]); }
  // Numbers in the file are big-endian: the bytes 01 02 give 258.
  std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(U8(at) << 8 | U8(at + 1)); }
  std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::uint64_t at) const {
    // The high half is widened before the shift; as a plain int, a value from 0x8000 up would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(U16(at)) << 16 | static_cast<std::uint32_t>(U16(at + 2));
  }

  // The reader takes the first record of a tag, and one at offset 0 as missing.
  bool Find(const char* tag, Table& table) {
    table = Table{};
    // Records of 16 bytes follow the 12-byte header: tag, checksum, offset, length. Record 2
    // starts at byte 44. Directory has already shown that all of them lie in the file.
    for (std::uint32_t i = 0; i < numTables_; ++i) {
      const std::uint64_t record = 12 + 16ull * i;
      if (d_.compare(static_cast<size_t>(record), 4, tag) != 0) continue;
      const std::uint32_t offset = U32(record + 8), length = U32(record + 12);
      // A missing table is no failure here: found stays false, and Require turns that into an
      // error for the tables a font must have.
      if (offset == 0) return true;
      // The sum is made in 64 bits; in 32, an offset of 0xFFFFFFF0 and a length of 0x20 would wrap
      // to 16 and pass.
      if (static_cast<std::uint64_t>(offset) + length > d_.size())
        return Fail("its '" + std::string(tag) + "' table lies outside the file (the file is cut short or damaged)");
      table = {offset, static_cast<std::uint64_t>(offset) + length, true};
      return true;
    }
    return true;
  }
  bool Require(const char* tag, Table& table) {
    if (!Find(tag, table)) return false;
    if (!table.found) return Fail("it has no '" + std::string(tag) + "' table");
    return true;
  }
  bool TableTooShort(const char* tag) { return Fail("its '" + std::string(tag) + "' table is too short"); }

  bool Directory() {
    if (d_.size() < 12) return Fail("the file is only " + std::to_string(d_.size()) + " bytes, too short for a font");
    if (d_.size() > kMaxFontFileBytes)
      return Fail("the file is " + std::to_string(d_.size() >> 20) + " MB, more than any font the game reads");
    const std::uint32_t version = U32(0);
    if (version == kCffOutlines) return Fail("its outlines are in CFF form; only TrueType outlines are read");
    if (version == kCollection) return Fail("it is a collection of fonts, not a single font");
    if (version != kTrueType && version != kAppleTrueType) return Fail("it is not a TrueType font");
    numTables_ = U16(4);
    // Must come before the first Find, which reads the records without testing their place.
    if (12 + 16ull * numTables_ > d_.size())
      return Fail("its table directory (" + std::to_string(numTables_) + " tables) runs past the end of the file");
    // The tables fetched with Require must exist; 'kern' and 'GPOS' may be absent, but if present
    // they too must lie inside the file.
    return Require("head", head_) && Require("maxp", maxp_) && Require("hhea", hhea_) && Require("hmtx", hmtx_) &&
           Require("loca", loca_) && Require("glyf", glyf_) && Require("cmap", cmap_) && Find("kern", kern_) &&
           Find("GPOS", gpos_);
  }

  bool Head() {
    if (!head_.Has(head_.begin, 54)) return TableTooShort("head");
    if (U32(head_.begin + 12) != kHeadMagic) return Fail("its 'head' table is damaged (wrong magic number)");
    const std::uint16_t unitsPerEm = U16(head_.begin + 18);
    if (unitsPerEm < 16 || unitsPerEm > 16384) return Fail("its units per em (" + std::to_string(unitsPerEm) + ") are out of range");
    // 0 means 16-bit glyph offsets and 1 means 32-bit ones; Loca picks its entry size by this.
    longOffsets_ = U16(head_.begin + 50) == 1;
    if (U16(head_.begin + 50) > 1) return Fail("its glyph index format is unknown");
    return true;
  }

  bool Maxp() {
    if (!maxp_.Has(maxp_.begin, 6)) return TableTooShort("maxp");
    numGlyphs_ = U16(maxp_.begin + 4);
    if (numGlyphs_ == 0) return Fail("it has no glyphs");
    return true;
  }

  bool Hhea() {
    if (!hhea_.Has(hhea_.begin, 36)) return TableTooShort("hhea");
    // Sizes are worked out per unit of line height, ascent minus descent.
    if (S16(hhea_.begin + 4) - S16(hhea_.begin + 6) <= 0) return Fail("its line height (ascent minus descent) is not positive");
    numLongMetrics_ = U16(hhea_.begin + 34);
    // Glyphs past the last full record take over that record's width, so there must be at least
    // one.
    if (numLongMetrics_ == 0) return Fail("its 'hhea' table gives no glyph widths");
    return true;
  }

  bool Hmtx() {
    // A full record takes 4 bytes, and each glyph beyond them 2. With 100 glyphs and 40 full
    // records that is 160 + 120 = 280 bytes. When there are more records than glyphs, the
    // difference must not go negative.
    const std::uint64_t shortOnes = numGlyphs_ > numLongMetrics_ ? Wide(numGlyphs_ - numLongMetrics_) : 0;
    if (!hmtx_.Has(hmtx_.begin, 4ull * numLongMetrics_ + 2 * shortOnes)) return TableTooShort("hmtx");
    return true;
  }

  bool Loca() {
    // One entry more than there are glyphs: glyph g runs from entry g to entry g + 1, so the last
    // glyph needs an end too.
    const std::uint64_t entries = static_cast<std::uint64_t>(numGlyphs_) + 1;
    if (!loca_.Has(loca_.begin, entries * (longOffsets_ ? 4 : 2))) return TableTooShort("loca");
    // Every offset below was checked against the file's size above, so each fits the platform's size_t.
    offsets_.resize(static_cast<size_t>(entries));
    for (size_t g = 0; g < offsets_.size(); ++g) {
      // Short offsets are stored halved: a stored 50 means byte 100.
      offsets_[g] = longOffsets_ ? U32(loca_.begin + 4ull * g) : 2ull * U16(loca_.begin + 2ull * g);
      // Equal neighbours are fine and mean a glyph without an outline; a smaller one would give a
      // glyph a negative length.
      if (g > 0 && offsets_[g] < offsets_[g - 1]) return Fail("its glyph offsets ('loca') go backwards at glyph " + std::to_string(g));
    }
    // The offsets never decrease, so testing the last one covers them all.
    if (offsets_.back() > glyf_.length()) return Fail("its glyphs run past the end of the 'glyf' table");
    return true;
  }

  bool Glyphs() {
    facts_.assign(static_cast<size_t>(numGlyphs_), GlyphFacts{});
    // All glyphs are read before any is resolved, since a composite may use a glyph with a higher
    // number.
    for (int g = 0; g < numGlyphs_; ++g)
      if (!ReadGlyph(g)) return false;
    for (int g = 0; g < numGlyphs_; ++g)
      if (!Resolve(g, 0)) return false;
    return true;
  }

  std::string GlyphName(int g) const { return "glyph " + std::to_string(g); }

  bool ReadGlyph(int g) {
    GlyphFacts& facts = facts_[static_cast<size_t>(g)];
    const std::uint64_t start = glyf_.begin + offsets_[static_cast<size_t>(g)];
    // Limits the reads below to this glyph's own bytes, not just to the 'glyf' table.
    const Table glyph{start, glyf_.begin + offsets_[static_cast<size_t>(g) + 1], true};
    if (glyph.length() == 0) return true;  // no outline (a space)
    if (!glyph.Has(start, 10)) return Fail(GlyphName(g) + " is cut short");
    const int contours = S16(start);
    if (contours == 0) return true;
    // A negative contour count marks a glyph built from other glyphs.
    if (contours < 0) return ReadComposite(g, glyph, facts);

    std::uint64_t at = start + 10;
    // Two bytes for each contour's last point, and two for the length of the instructions, which
    // is read further down.
    if (!glyph.Has(at, 2 * Wide(contours) + 2)) return Fail(GlyphName(g) + " is cut short");
    std::vector<int> ends(static_cast<size_t>(contours));
    for (int c = 0; c < contours; ++c) {
      ends[static_cast<size_t>(c)] = U16(at + 2 * Wide(c));
      // Strictly rising ends give every contour at least one point and make the last end the
      // highest point index, from which the point count is taken.
      if (c > 0 && ends[static_cast<size_t>(c)] <= ends[static_cast<size_t>(c) - 1])
        return Fail(GlyphName(g) + " has its contours out of order");
    }
    const size_t points = static_cast<size_t>(ends.back()) + 1;
    at += 2 * Wide(contours);
    // This may step past the glyph's end; the Has before the next read catches that.
    at += 2 + static_cast<std::uint64_t>(U16(at));  // hinting instructions
    std::vector<std::uint8_t> flags(points);
    for (size_t i = 0; i < points;) {
      if (!glyph.Has(at, 1)) return Fail(GlyphName(g) + " is cut short in its point flags");
      const std::uint8_t flag = U8(at++);
      flags[i++] = flag;
      // Bit 8 says that a count byte follows: a flag with a count of 3 covers four points. The
      // repeats stop at the last point even if the count goes on.
      if (flag & 8) {
        if (!glyph.Has(at, 1)) return Fail(GlyphName(g) + " is cut short in its point flags");
        for (int repeat = U8(at++); repeat > 0 && i < points; --repeat) flags[i++] = flag;
      }
    }
    // x then y, each a byte (with its sign in the flags), a 16-bit delta or a repeat of the last value.
    for (const auto& [shortBit, sameBit, isX] : {std::tuple{2, 16, true}, std::tuple{4, 32, false}}) {
      int value = 0;
      for (size_t i = 0; i < points; ++i) {
        // A one-byte delta is unsigned, and the same bit serves as its sign. Without the short
        // bit, a set same bit means no bytes at all and the value stays as it was.
        if (flags[i] & shortBit) {
          if (!glyph.Has(at, 1)) return Fail(GlyphName(g) + " is cut short in its coordinates");
          const int delta = U8(at++);
          value += (flags[i] & sameBit) ? delta : -delta;
        } else if (!(flags[i] & sameBit)) {
          if (!glyph.Has(at, 2)) return Fail(GlyphName(g) + " is cut short in its coordinates");
          value += S16(at);
          at += 2;
        }
        // The running value stays an int while the bounds take its low 16 bits: 32767 plus 1 is
        // stored as -32768. At most 65536 deltas of 16 bits are added, which a 32-bit int can
        // hold.
        const int stored = static_cast<std::int16_t>(value);
        int& low = isX ? facts.minX : facts.minY;
        int& high = isX ? facts.maxX : facts.maxY;
        low = std::min(low, stored);
        high = std::max(high, stored);
      }
    }
    // A contour that starts off the curve is closed through its next point, which must be its own.
    int first = 0;
    for (const int end : ends) {
      if (!(flags[static_cast<size_t>(first)] & 1) && end == first)
        return Fail(GlyphName(g) + " has a contour of one point off the curve");
      first = end + 1;
    }
    // Two extra per contour leave room for the points added when a curve is closed.
    facts.points = points + 2 * Wide(contours);
    return true;
  }

  // Only notes the parts and checks their bytes; their bounds and totals wait for Resolve, when
  // every glyph has been read.
  bool ReadComposite(int g, const Table& glyph, GlyphFacts& facts) {
    facts.state = GlyphFacts::State::Composite;
    std::uint64_t at = glyph.begin + 10;
    // Each round uses up at least 6 bytes, so a list that never clears its "more" bit ends when
    // Has fails.
    for (bool more = true; more;) {
      if (!glyph.Has(at, 4)) return Fail(GlyphName(g) + " is cut short in its parts");
      const std::uint16_t flags = U16(at);
      const int part = U16(at + 2);
      at += 4;
      // Bit 2 says that the two values below are an x and y offset rather than point numbers.
      if (!(flags & 2)) return Fail(GlyphName(g) + " places a part by matching points, which is not read");
      if (part >= numGlyphs_) return Fail(GlyphName(g) + " uses glyph " + std::to_string(part) + ", which the font does not have");
      GlyphFacts::Part p{part, {1, 0, 0, 1, 0, 0}};
      const bool words = flags & 1;
      if (!glyph.Has(at, words ? 4 : 2)) return Fail(GlyphName(g) + " is cut short in its parts");
      p.matrix[4] = words ? S16(at) : static_cast<std::int8_t>(U8(at));
      p.matrix[5] = words ? S16(at + 2) : static_cast<std::int8_t>(U8(at + 1));
      at += words ? 4 : 2;
      // How many scale values follow: one for both axes, one per axis, or a full 2x2 matrix. The
      // lowest of the three bits wins if several are set.
      const int scales = (flags & 8) ? 1 : (flags & 64) ? 2 : (flags & 128) ? 4 : 0;
      if (!glyph.Has(at, 2 * Wide(scales))) return Fail(GlyphName(g) + " is cut short in its parts");
      // Scales are fixed-point numbers with 14 fraction bits: 16384 is 1.0, 8192 is 0.5 and -16384
      // is -1.0.
      auto scale = [&](int i) { return static_cast<float>(S16(at + 2 * Wide(i))) / 16384.0f; };
      if (scales == 1) {
        p.matrix[0] = p.matrix[3] = scale(0);
      } else if (scales == 2) {
        p.matrix[0] = scale(0);
        p.matrix[3] = scale(1);
      } else if (scales == 4) {
        for (int i = 0; i < 4; ++i) p.matrix[i] = scale(i);
      }
      at += 2 * Wide(scales);
      facts.parts.push_back(p);
      more = flags & 32;
    }
    return true;
  }

  // A composite's parts placed as the reader places them: every point must stay a 16-bit coordinate.
  bool Resolve(int g, int depth) {
    // Works depth first, so a part's bounds are final before they are used. Done glyphs return at
    // once, which resolves each glyph only once. The reference stays valid through the recursion
    // because facts_ is not resized after Glyphs has filled it.
    GlyphFacts& facts = facts_[static_cast<size_t>(g)];
    if (facts.state == GlyphFacts::State::Done) return true;
    // The glyph is still open further up this chain of calls, as when glyph 5 uses 9 and 9 uses 5;
    // going on would never end.
    if (facts.state == GlyphFacts::State::Visiting) return Fail(GlyphName(g) + " contains itself");
    if (depth > kMaxPartDepth) return Fail(GlyphName(g) + " nests its parts more than " + std::to_string(kMaxPartDepth) + " deep");
    facts.state = GlyphFacts::State::Visiting;
    for (const GlyphFacts::Part& part : facts.parts) {
      if (!Resolve(part.glyph, depth + 1)) return false;
      const GlyphFacts& inner = facts_[static_cast<size_t>(part.glyph)];
      const float* m = part.matrix;
      // The lengths of the matrix rows multiply the whole result, offset included, to match the
      // reader's arithmetic. With a scale of 0.5 and an offset of 10, x = 100 becomes 0.5 * (50 +
      // 10) = 30.
      const float sx = std::sqrt(m[0] * m[0] + m[1] * m[1]), sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
      // The mapping is linear plus an offset, so its extremes fall on the corners of the part's
      // bounds and the four corners stand for all its points.
      for (const int x : {inner.minX, inner.maxX})
        for (const int y : {inner.minY, inner.maxY}) {
          const float fx = static_cast<float>(x), fy = static_cast<float>(y);
          const float px = sx * (m[0] * fx + m[2] * fy + m[4]), py = sy * (m[1] * fx + m[3] * fy + m[5]);
          if (!(std::fabs(px) <= 32767.0f && std::fabs(py) <= 32767.0f))
            return Fail(GlyphName(g) + " moves or scales a part beyond the coordinate range");
          // The casts come after the range test, so the values fit, and they drop the fraction.
          facts.minX = std::min(facts.minX, static_cast<int>(px));
          facts.maxX = std::max(facts.maxX, static_cast<int>(px));
          facts.minY = std::min(facts.minY, static_cast<int>(py));
          facts.maxY = std::max(facts.maxY, static_cast<int>(py));
        }
      facts.points += inner.points;
      facts.partCount += 1 + inner.partCount;
      // Tested after each part, so the totals stop growing soon after passing a limit, and outer
      // glyphs never build on an oversized composite.
      if (facts.points > kMaxGlyphPoints || facts.partCount > kMaxGlyphParts)
        return Fail(GlyphName(g) + " is made of too many points or parts");
    }
    facts.state = GlyphFacts::State::Done;
    return true;
  }

  bool Cmap() {
    if (!cmap_.Has(cmap_.begin, 4)) return TableTooShort("cmap");
    const std::uint16_t count = U16(cmap_.begin + 2);
    if (!cmap_.Has(cmap_.begin + 4, 8ull * count)) return TableTooShort("cmap");
    // The reader keeps the last Unicode map it finds.
    std::optional<std::uint32_t> chosen;
    for (std::uint16_t i = 0; i < count; ++i) {
      const std::uint64_t record = cmap_.begin + 4 + 8ull * i;
      const std::uint16_t platformId = U16(record), encoding = U16(record + 2);
      // A later match replaces an earlier one: with a (0, 3) record followed by a (3, 1) record,
      // the second one's map is checked.
      if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10))) chosen = U32(record + 4);
    }
    if (!chosen) return Fail("it has no Unicode character map");
    const std::uint64_t map = cmap_.begin + *chosen;
    const Table sub{map, cmap_.end, true};
    auto cut = [this] { return Fail("its character map runs past the end of the 'cmap' table"); };
    // The offset comes straight from the file and may point past the table, so this comes before
    // the first read of the map.
    if (!cmap_.Has(map, 2)) return cut();
    const std::uint16_t format = U16(map);
    switch (format) {
      case 0:
        // The map's own length field covers its header and its glyph bytes.
        if (!sub.Has(map, 6) || !sub.Has(map, U16(map + 2))) return cut();
        return true;
      case 6:
        // A 10-byte header, then two bytes for each character counted at offset 8.
        if (!sub.Has(map, 10) || !sub.Has(map, 10 + 2ull * U16(map + 8))) return cut();
        return true;
      case 12:
      case 13:
        // A 16-byte header, then groups of 12 bytes. The count is a full 32-bit number, so the
        // product needs 64 bits.
        if (!sub.Has(map, 16) || !sub.Has(map, 16 + 12ull * U32(map + 12))) return cut();
        return true;
      case 4:
        return SegmentMap(map, sub);
      default:
        return Fail("its character map has format " + std::to_string(format) + ", which is not read");
    }
  }

  bool SegmentMap(std::uint64_t map, const Table& sub) {
    auto cut = [this] { return Fail("its character map runs past the end of the 'cmap' table"); };
    if (!sub.Has(map, 14)) return cut();
    const std::uint64_t segments = U16(map + 6) >> 1;
    if (segments == 0) return Fail("its character map has no segments");
    // After 14 bytes come four arrays of two bytes per segment: ends, starts, deltas and range
    // offsets, with two spare bytes after the ends. With 3 segments they begin at 14, 22, 28 and
    // 34, and the map takes 40 bytes.
    if (!sub.Has(map, 16 + 8 * segments)) return cut();
    // The reader's binary search trusts the stored search fields: the furthest segment they can reach
    // must be one of the map's.
    const std::uint64_t range = U16(map + 8) >> 1, selector = U16(map + 10), shift = U16(map + 12) >> 1;
    if (selector > 16) return Fail("its character map's search fields are damaged");
    std::uint64_t reach = shift;
    // Adds up every step as if the search always went right. For 10 segments the usual fields give
    // a range of 8, a selector of 3 and a shift of 2: 2 + 4 + 2 + 1 = 9, the last segment.
    for (std::uint64_t k = 1; k <= selector; ++k) reach += range >> k;
    if (shift >= segments || reach >= segments) return Fail("its character map's search fields are damaged");
    for (std::uint64_t i = 0; i < segments; ++i) {
      const std::uint16_t end = U16(map + 14 + 2 * i), start = U16(map + 16 + 2 * segments + 2 * i);
      const std::uint16_t rangeOffset = U16(map + 16 + 6 * segments + 2 * i);
      // Font tools often close the map with a segment for U+FFFF whose offset points anywhere: that
      // code is no character, and the game never looks it up.
      if (rangeOffset == 0 || start > end || start == 0xFFFF) continue;
      // A range offset counts from its own place in the file, and the glyph numbers lie there in
      // character order. Only the last one needs testing: for 65 to 90 it is 50 bytes after the
      // first.
      const std::uint64_t last = map + 16 + 6 * segments + 2 * i + rangeOffset + 2ull * (end - start);
      if (!sub.Has(last, 2)) return cut();
    }
    return true;
  }

  // Kerning comes from GPOS when the font has one, else from 'kern'.
  bool Kerning() { return gpos_.found ? Gpos() : !kern_.found || Kern(); }

  bool Kern() {
    if (!kern_.Has(kern_.begin, 10)) return TableTooShort("kern");
    // The reader leaves such a table alone, so its contents need no check and the font still
    // passes.
    if (U16(kern_.begin + 2) < 1 || U16(kern_.begin + 8) != 1) return true;  // not read
    // The pair count sits at byte 10, so the first 12 bytes must be there before it is read; the
    // pairs start at 18 and take 6 bytes each.
    if (!kern_.Has(kern_.begin, 12) || !kern_.Has(kern_.begin, 18 + 6ull * U16(kern_.begin + 10))) return TableTooShort("kern");
    return true;
  }

  bool Gpos() {
    auto cut = [this] { return Fail("its 'GPOS' table points outside itself"); };
    const Table& t = gpos_;
    if (!t.Has(t.begin, 10)) return TableTooShort("GPOS");
    if (U16(t.begin) != 1 || U16(t.begin + 2) != 0) return true;  // another version: not read
    // Each offset counts from the structure that holds it: the list from the table, a lookup from
    // the list, a subtable from its lookup.
    const std::uint64_t list = t.begin + U16(t.begin + 8);
    if (!t.Has(list, 2) || !t.Has(list, 2 + 2ull * U16(list))) return cut();
    for (std::uint16_t i = 0, n = U16(list); i < n; ++i) {
      const std::uint64_t lookup = list + U16(list + 2 + 2ull * i);
      if (!t.Has(lookup, 6)) return cut();
      if (U16(lookup) != 2) continue;  // only pair adjustments are read
      const std::uint16_t subtables = U16(lookup + 4);
      if (!t.Has(lookup, 6 + 2ull * subtables)) return cut();
      for (std::uint16_t s = 0; s < subtables; ++s)
        if (!PairSubtable(lookup + U16(lookup + 6 + 2ull * s))) return cut();
    }
    return true;
  }

  // The largest index a coverage table can give, or nothing when it gives none (or is of a format the
  // reader skips). False when it runs outside the table.
  bool Coverage(std::uint64_t at, std::optional<std::uint64_t>& largest) {
    const Table& t = gpos_;
    largest.reset();
    if (!t.Has(at, 2)) return false;
    const std::uint16_t format = U16(at);
    if (format != 1 && format != 2) return true;
    if (!t.Has(at, 4)) return false;
    const std::uint16_t count = U16(at + 2);
    if (format == 1) {
      if (!t.Has(at + 4, 2ull * count)) return false;
      // This form lists single glyphs, and a glyph's index is its position in the list.
      if (count > 0) largest = count - 1u;
      return true;
    }
    if (!t.Has(at + 4, 6ull * count)) return false;
    for (std::uint16_t r = 0; r < count; ++r) {
      const std::uint64_t record = at + 4 + 6ull * r;
      const std::uint16_t first = U16(record), last = U16(record + 2);
      // No glyph lies in a reversed range, so it gives no index; skipping it also keeps the
      // subtraction below from going negative.
      if (first > last) continue;
      // Indexes run on through the range: glyphs 20 to 29 starting at index 5 reach 14.
      const std::uint64_t top = static_cast<std::uint64_t>(U16(record + 4)) + (last - first);
      largest = largest ? std::max(*largest, top) : top;
    }
    return true;
  }

  // True also for formats other than 1 and 2, from which the reader takes nothing. Format 1 holds
  // two bytes per glyph, format 2 six per range.
  bool ClassDefinition(std::uint64_t at) {
    const Table& t = gpos_;
    if (!t.Has(at, 2)) return false;
    const std::uint16_t format = U16(at);
    if (format == 1) return t.Has(at, 6) && t.Has(at + 6, 2ull * U16(at + 4));
    if (format == 2) return t.Has(at, 4) && t.Has(at + 4, 6ull * U16(at + 2));
    return true;
  }

  bool PairSubtable(std::uint64_t table) {
    const Table& t = gpos_;
    if (!t.Has(table, 4)) return false;
    std::optional<std::uint64_t> largest;
    if (!Coverage(table + U16(table + 2), largest)) return false;
    // Without an index the reader goes no further into this subtable.
    if (!largest) return true;
    const std::uint16_t format = U16(table);
    if (format != 1 && format != 2) return true;
    if (!t.Has(table, 8)) return false;
    if (U16(table + 4) != 4 || U16(table + 6) != 0) return true;  // only x advances are read
    if (format == 1) {
      if (!t.Has(table, 10)) return false;
      const std::uint16_t pairSets = U16(table + 8);
      // The reader looks up the pair set's offset before it compares the index with their count.
      for (std::uint64_t index = 0; index <= *largest; ++index) {
        // The loop runs to the largest coverage index, which may be beyond the pair sets. For
        // those indexes the offset and the set's count must still be readable, but the 4-byte pair
        // records need checking only for real sets.
        if (!t.Has(table + 10 + 2 * index, 2)) return false;
        const std::uint64_t set = table + U16(table + 10 + 2 * index);
        if (!t.Has(set, 2)) return false;
        if (index < pairSets && !t.Has(set + 2, 4ull * U16(set))) return false;
      }
      return true;
    }
    if (!t.Has(table, 16)) return false;
    if (!ClassDefinition(table + U16(table + 8)) || !ClassDefinition(table + U16(table + 10))) return false;
    // One 2-byte value for each pair of classes: 3 by 5 classes take 30 bytes. Starting with 2ull
    // makes the product 64-bit, as two large 16-bit counts would overflow an int.
    return t.Has(table + 16, 2ull * U16(table + 12) * U16(table + 14));
  }

  bool Letters() {
    stbtt_fontinfo info{};
    // The library asks for a pointer to non-const bytes but only reads through it.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(d_.data()));
    if (!stbtt_InitFont(&info, data, 0)) return Fail("the glyph reader cannot open it");
    std::string missing;
    int count = 0;
    for (char32_t c = kFontNeededFirst; c <= kFontNeededLast; ++c) {
      const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
      // Glyph 0 stands for a missing character, and an index past the glyph count has no glyph
      // behind it.
      if (glyph > 0 && glyph < numGlyphs_) continue;
      // All the missing letters are counted, but only the first eight are named; with 12 missing,
      // the message shows eight and " ...".
      if (++count <= 8) missing += (missing.empty() ? "" : " ") + Letter(c);
    }
    if (count == 0) return true;
    const auto needed = static_cast<int>(kFontNeededLast - kFontNeededFirst + 1);
    return Fail("it lacks " + std::to_string(count) + " of the " + std::to_string(needed) + " letters the game draws (" +
                missing + (count > 8 ? " ..." : "") + ")");
  }

  // Only a view: the caller's bytes must outlive the checker.
  std::string_view d_;
  std::string problem_;
  std::uint32_t numTables_ = 0;
  Table head_, maxp_, hhea_, hmtx_, loca_, glyf_, cmap_, kern_, gpos_;
  bool longOffsets_ = false;
  int numGlyphs_ = 0;
  std::uint16_t numLongMetrics_ = 0;
  // Byte offsets into 'glyf', already doubled for the short form, with one more entry than glyphs.
  std::vector<std::uint64_t> offsets_;
  std::vector<GlyphFacts> facts_;
};

}  // namespace

// An empty result means that every check passed. The returned text owns its characters, so the
// bytes are needed only during the call.
std::optional<std::string> FontFileProblem(std::string_view bytes) { return Checker(bytes).Run(); }

// info keeps a pointer into bytes, so the two live together in one heap object. Moving a
// FontCoverage hands over that object and leaves the bytes where they are, even a short string
// stored inside it.
struct FontCoverage::Reader {
  std::string bytes;
  stbtt_fontinfo info{};
};

// Expects bytes that FontFileProblem has passed, as nothing is checked again here. They must be in
// their final place before info is set up to point at them.
FontCoverage::FontCoverage(std::string bytes) : reader_(std::make_unique<Reader>()) {
  reader_->bytes = std::move(bytes);
  stbtt_InitFont(&reader_->info, reinterpret_cast<unsigned char*>(reader_->bytes.data()), 0);
}

// Defaulted here rather than where the class is declared, because destroying the unique_ptr needs
// the complete Reader.
FontCoverage::~FontCoverage() = default;
// The source is left without a reader, so Has must not be called on it afterwards.
FontCoverage::FontCoverage(FontCoverage&&) noexcept = default;

bool FontCoverage::Has(char32_t c) const {
  // U+FFFF is no character (see FontFileProblem); anything past Unicode is none either.
  if (c >= 0xFFFF && (c == 0xFFFF || c > 0x10FFFF)) return false;
  return stbtt_FindGlyphIndex(&reader_->info, static_cast<int>(c)) > 0;
}

}  // namespace platform

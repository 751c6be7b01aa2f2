/*
 * Exercises the rich text parser with a table of markup strings and the runs they should yield,
 * then checks that stripping and the label component follow the same rules. Runs are compared
 * whole, so text, size and animation must all match. The printer for runs sits in the run type's
 * own namespace because gtest finds it by argument-dependent lookup. The label test reuses one
 * object, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace platform {
// Readable failures for the table.
void PrintTo(const RichTextRun& r, std::ostream* os) {
  *os << "{\"" << r.text << "\", " << (r.size ? std::to_string(*r.size) : "default") << ", "
      << static_cast<int>(r.animation) << "}";
}
}  // namespace platform

namespace {

using platform::ParseRichText;
using platform::RichTextRun;
using A = platform::TextAnimation;

struct Case {
  const char* input;
  std::vector<RichTextRun> runs;
};

// An absent size means no size tag applies, which differs from every number; passing {} for it
// lets a row give just an animation.
RichTextRun R(const char* text, std::optional<float> size = std::nullopt, A animation = A::None) {
  return {text, size, animation};
}

// A run ends only when the style changes. In "<wave>a<swing>b</wave>c</swing>d" closing wave
// leaves swing in force, so b and c merge into "bc".
const Case kCases[] = {
    {"", {}},
    {"plain words", {R("plain words")}},
    {"<size=60>Big</size> small", {R("Big", 60), R(" small")}},
    {"<size=40.5>x", {R("x", 40.5f)}},
    // Nesting: the innermost open size and animation apply.
    {"<wave>a<size=30>b</size>c</wave>", {R("a", {}, A::Wave), R("b", 30, A::Wave), R("c", {}, A::Wave)}},
    {"<size=10><size=20>a</size>b</size>c", {R("a", 20), R("b", 10), R("c")}},
    {"<slide>a<bounce>b</bounce>c</slide>", {R("a", {}, A::Slide), R("b", {}, A::Bounce), R("c", {}, A::Slide)}},
    // Closing an outer animation leaves the inner one running.
    {"<wave>a<swing>b</wave>c</swing>d", {R("a", {}, A::Wave), R("bc", {}, A::Swing), R("d")}},
    {"<pend>x</pend><size=50>y</size>", {R("x", {}, A::Pend), R("y", 50)}},
    // Unclosed tags run to the end.
    {"ok <pend>hanging", {R("ok "), R("hanging", {}, A::Pend)}},
    {"<size=70><bounce>both", {R("both", 70, A::Bounce)}},
    // Unknown or malformed tags, and closings with nothing open, stay as text.
    {"<b>bold</b> <color=red>x</color>", {R("<b>bold</b> <color=red>x</color>")}},
    {"a</size>b</wave>", {R("a</size>b</wave>")}},
    {"<size=abc>x<size=0>y<size=-5>z<size=>w", {R("<size=abc>x<size=0>y<size=-5>z<size=>w")}},
    {"3 < 4 and 5 > 2", {R("3 < 4 and 5 > 2")}},
    {"<<wave>x", {R("<"), R("x", {}, A::Wave)}},
    {"<wave", {R("<wave")}},
    {"<wave>", {}},
    {"<WAVE>x</Wave>", {R("x", {}, A::Wave)}},
    // Same style across a tag boundary is one run.
    {"<wave>a</wave><wave>b</wave>", {R("ab", {}, A::Wave)}},
    {"Grüße <swing>ß€</swing>", {R("Grüße "), R("ß€", {}, A::Swing)}},
};

TEST(RichText, ParsesTable) {
  for (const Case& c : kCases) EXPECT_EQ(ParseRichText(c.input), c.runs) << "input: " << c.input;
}

TEST(RichText, StripKeepsUnknownTagsAndDropsKnownOnes) {
  EXPECT_EQ(platform::StripRichText("<size=60>Big</size> <b>x</b> <wave>~</wave>"), "Big <b>x</b> ~");
}

TEST(RichText, PlainTextShowsTagsLiterally) {
  platform::Text label;
  label.text = "<wave>hi</wave>";
  EXPECT_EQ(label.PlainText(), "hi");

  label.SetPlainText("<size=300>me</size>");
  EXPECT_FALSE(label.richText);
  EXPECT_EQ(label.PlainText(), "<size=300>me</size>");
  // Stops the test if there is no run, since the next line indexes the first one.
  ASSERT_EQ(label.Runs().size(), 1u);
  EXPECT_EQ(label.Runs()[0], R("<size=300>me</size>"));

  // The label is in plain mode here, so this also has to switch parsing back on; otherwise the run
  // would still hold the tags.
  label.SetRichText("<size=300>me</size>");
  EXPECT_EQ(label.Runs(), std::vector<RichTextRun>{R("me", 300)});
}

}  // namespace

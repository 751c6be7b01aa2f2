/*
 * Checks the Gradle file editor, which reads text into a tree of blocks and lines, lets nodes be
 * changed and prints the tree back. Two tables cover the reading: one compares the printed text
 * byte for byte, the other looks for the first construct that the tree could not give back. Later
 * tests look up nodes by path and edit lines on a parsed tree. The last one goes through real
 * files, where saving has to refuse if the text holds such a construct or the file may not be
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/file_system.h"
#include "publisher/buildutil/gradle_modifier.h"
#include "support/log_capture.h"

namespace {

using quizdown::GradleModifier;
using quizdown::GradleNode;

struct PrintCase {
  const char* what;
  std::string input;
  // Expected output puts a line feed before each line and none at the end, and the root's children
  // already stand one tab deep.
  std::string printed;
};

class GradlePrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(GradlePrint, ParsesAndPrintsByteForByte) {
  const PrintCase& c = GetParam();
  EXPECT_EQ(GradleModifier::FromText(c.input).Print(), c.printed) << c.what;
}

// In "a { b }" the closing brace first ends the line b and then closes the block, so the result is
// the same as if the text had been spread over three lines. The NUL row gives its length of 15,
// since a string built from a plain literal would stop at the NUL. Tests are named by index
// because the descriptions hold spaces and punctuation, which gtest does not accept in a name.
INSTANTIATE_TEST_SUITE_P(
    Files, GradlePrint,
    ::testing::Values(
        PrintCase{"a block with one line", "android {\ncompileSdkVersion 30\n}\n", "\n\tandroid {\n\t\tcompileSdkVersion 30\n\t}"},
        PrintCase{"nested blocks, tabs, carriage returns and blank lines dropped",
                  "a {\r\n\tb {\r\n\r\n  x 1\r\n  }\r\n  y 2\r\n}\r\n", "\n\ta {\n\t\tb {\n\t\t\tx 1\n\t\t}\n\t\ty 2\n\t}"},
        PrintCase{"a quoted value, a space and a comment: the line, then the comment",
                  "d {\nimplementation 'x' // why\n}\n", "\n\td {\n\t\timplementation 'x'\n\t\t// why\n\t}"},
        PrintCase{"any text before a comment stays its own line", "r {\ngoogle() // the store\nmaven()\n}\n",
                  "\n\tr {\n\t\tgoogle()\n\t\t// the store\n\t\tmaven()\n\t}"},
        PrintCase{"a comment keeps its text as written; the next line's comment is one too",
                  "//  two spaces\n// and {\n", "\n\t//  two spaces\n\t// and {"},
        PrintCase{"line feeds only, also in comments of a file with carriage returns", "a {\r\n//\r note\r\n}\r\n",
                  "\n\ta {\n\t\t// note\n\t}"},
        PrintCase{"a web address keeps its slashes", "m {\nurl \"https://example.org/x\"\n}\n",
                  "\n\tm {\n\t\turl \"https://example.org/x\"\n\t}"},
        PrintCase{"a line closed by its brace on the same line", "a { b }\n", "\n\ta {\n\t\tb\n\t}"},
        PrintCase{"a last line without a line break is kept", "a {\n}\ntail", "\n\ta {\n\t}\n\ttail"},
        PrintCase{"an opening brace with no name opens nothing; its brace closes the block around it",
                  "a {\n{\nx\n}\ny\n}\n", "\n\ta {\n\t\tx\n\t}\n\ty\n\t}"},
        PrintCase{"a closing brace at the root is kept as a line", "}\nz\n", "\n\t}\n\tz"},
        PrintCase{"reading stops at a NUL character", std::string("a {\nx\n}\n\0b {\n}\n", 15), "\n\ta {\n\t\tx\n\t}"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct UnkeptCase {
  std::string input;
  int line;          // 0: nothing unkept
  const char* what;  // part of the message
};

class GradleUnkept : public ::testing::TestWithParam<UnkeptCase> {};

TEST_P(GradleUnkept, NamesTheFirstPlaceTheTreeCannotKeep) {
  const UnkeptCase& c = GetParam();
  const quizdown::UnkeptConstructs unkept = GradleModifier::FromText(c.input).unkept();
  if (c.line == 0) {
    EXPECT_TRUE(unkept.empty()) << c.input << ": " << unkept.Summary();
    return;
  }
  ASSERT_FALSE(unkept.empty()) << c.input;
  EXPECT_EQ(unkept.found.front().line, c.line) << c.input;
  EXPECT_NE(unkept.found.front().what.find(c.what), std::string::npos) << unkept.Summary();
}

INSTANTIATE_TEST_SUITE_P(
    Files, GradleUnkept,
    ::testing::Values(
        UnkeptCase{"android {\n\tdefaultConfig {\n\t\tminSdk 21 // low\n\t}\n}\n", 0, ""},
        UnkeptCase{"m {\nurl 'https://example.org/x' // it's here\n}\n", 0, ""},
        UnkeptCase{"a {\n\tx 1\t\n}\n", 0, ""},
        UnkeptCase{"s {\nname \"it's \\\" ok\"\n}\n", 0, ""},
        UnkeptCase{"android\n{\nminSdk 21\n}\n", 2, "no name"},
        UnkeptCase{"a {\nminSdk\t21\n}\n", 2, "tab between words"},
        UnkeptCase{std::string("a {\n}\n\0b {\n}\n", 14), 3, "NUL"},
        UnkeptCase{"a {\nv \"${x}\"\n}\n", 2, "brace inside a string"},
        UnkeptCase{"a {\nv 'x//y'\n}\n", 2, "\"//\" inside a string"},
        UnkeptCase{"a {\n/* { */\n}\n", 2, "block comment"},
        UnkeptCase{"a {\nv = '''\n}\n'''\n}\n", 2, "triple-quoted"},
        UnkeptCase{"a {\n}\n}\n", 3, "closes no block"},
        UnkeptCase{"a {\nb {\n}\n", 1, "never closed"},
        UnkeptCase{"a {\nx\ry\n}\n", 2, "carriage return"},
        UnkeptCase{"a {\nv 'open\n}\n", 2, "not closed on its line"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GradleTree, NestingDeeperThanTheLimitIsRefusedAsItIsRead) {
  std::string deep;
  for (int i = 0; i < GradleModifier::kMostDepth; ++i) deep += "a{";
  EXPECT_TRUE(GradleModifier::FromText(deep).loaded());
  const GradleModifier tooDeep = GradleModifier::FromText(deep + "\nb{");
  EXPECT_FALSE(tooDeep.loaded());
  EXPECT_EQ(tooDeep.error(), "line 2: blocks nest deeper than 1000");
}

TEST(GradleTree, PathsSkipEmptyPiecesAndAMissingPieceIsLogged) {
  GradleModifier file = GradleModifier::FromText("android {\ndefaultConfig {\nminSdkVersion 21\n}\n}\n");
  GradleNode* config = file.Root().TryGetNode("android/defaultConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->Name(), "defaultConfig");
  // Same pointer as above: the empty pieces around the extra slashes are skipped. An empty path
  // has no pieces at all and gives back the node it started from.
  EXPECT_EQ(file.Root().TryGetNode("android//defaultConfig/"), config);
  EXPECT_EQ(file.Root().TryGetNode(""), &file.Root());
  testing_support::LogCapture log;
  EXPECT_EQ(file.Root().TryGetNode("android/minSdkVersion 21"), nullptr);  // a line is not a block
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Can't find Node:minSdkVersion 21"));
}

TEST(GradleTree, LinesAreReplacedAddedOnceAndRemoved) {
  GradleModifier file = GradleModifier::FromText("d {\nimplementation 'a:1'\nimplementation 'b:2'\n}\n");
  GradleNode& d = *file.Root().TryGetNode("d");
  // Finds a line by how it starts and replaces all of it in place, so 'b:2' becomes 'b:3' without
  // moving. When nothing matches, this call adds nothing, while the OrAdd form below appends the
  // line.
  EXPECT_TRUE(d.ReplaceContenStartsWith("implementation 'b", "implementation 'b:3'"));
  EXPECT_FALSE(d.ReplaceContenStartsWith("api", "api 'c'"));
  EXPECT_EQ(d.ReplaceContentOrAddStartsWith("api", "api 'c'")->Name(), "api 'c'");
  testing_support::LogCapture log;
  EXPECT_NE(d.AppendContentNode("classpath 'k'"), nullptr);
  EXPECT_EQ(d.AppendContentNode("classpath 'k'"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "GradleContentNode with classpath 'k' already exists!"));
  // Removal goes by a part of the line, not its start: a:1 sits inside the quotes. The second call
  // finds nothing left and says so.
  EXPECT_TRUE(d.RemoveContentNode("a:1"));
  EXPECT_FALSE(d.RemoveContentNode("a:1"));
  EXPECT_EQ(file.Print(), "\n\td {\n\t\timplementation 'b:3'\n\t\tapi 'c'\n\t\tclasspath 'k'\n\t}");

  std::vector<std::string> visited;
  file.Root().Each([&](GradleNode& node) { visited.push_back(node.Name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"root", "d", "implementation 'b:3'", "api 'c'", "classpath 'k'"}));
}

TEST(GradleFile, SavesOverTheFileItWasReadFromAndReportsAFileItCannotRead) {
  const std::string folder = std::string(QUIZDOWN_TEST_TMP) + "/gradle";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/build.gradle";
  ASSERT_TRUE(platform::WriteWholeFileAtomic(path, "a {\nx\n}\n"));
  GradleModifier file(path);
  ASSERT_TRUE(file.loaded());
  file.Root().TryGetNode("a")->AppendContentNode("y");
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), "\n\ta {\n\t\tx\n\t\ty\n\t}");
  EXPECT_EQ(GradleModifier(path).Print(), file.Print());  // what it saves reads back the same
  // The first print may rearrange the text, as when "x // note" becomes two lines; printing what
  // was printed must change nothing more.
  for (const char* text : {"}\nz\n", "a {\n}\nlast line\n", "x // note\ny\n"}) {
    const std::string printed = GradleModifier::FromText(text).Print();
    EXPECT_EQ(GradleModifier::FromText(printed).Print(), printed) << text;
  }

  // A line written twice stays twice.
  EXPECT_EQ(GradleModifier::FromText("d {\nx\nx\n}\n").Print(), "\n\td {\n\t\tx\n\t\tx\n\t}");

  // What the tree cannot keep is never saved over, nor is a file its mode keeps from being written.
  const std::pair<std::string, std::filesystem::perms> refused[] = {
      {"android\n{\n    minSdk 21\n}\n", std::filesystem::perms(0644)}, {"a {\nx\n}\n", std::filesystem::perms(0444)}};
  // The first text has a brace without a name; the second can be kept, but its file is read-only.
  // The mode is set before the file is opened, and an append makes the tree differ, so a save that
  // went through would show in the bytes compared below.
  for (const auto& [text, mode] : refused) {
    ASSERT_TRUE(platform::WriteWholeFileAtomic(path, text));
    std::filesystem::permissions(path, mode);
    GradleModifier kept(path);
    kept.Root().AppendContentNode("y");
    EXPECT_FALSE(kept.Save());
    EXPECT_FALSE(kept.error().empty());
    EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), text);
    std::filesystem::permissions(path, std::filesystem::perms(0644));
  }

  GradleModifier missing(folder + "/no-such.gradle");
  EXPECT_FALSE(missing.loaded());
  EXPECT_FALSE(missing.error().empty());
  EXPECT_EQ(missing.Print(), "");
}

}  // namespace

/*
 * Reads a build file into a tree, then prints the tree, lists one block's lines or changes them. A
 * change is made in memory first; it reaches the file only when saving in place is asked for, and
 * otherwise the changed tree goes to stdout. Warnings and errors go to stderr, so stdout can be
 * piped on. Exit code 2 means text that cannot be a line, 1 any other failure.
 */
#include <cstdio>

#include "app/cli/commands.h"
#include "publisher/buildutil/gradle_modifier.h"

namespace app {

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "quizdown buildfile: %s\n", message.c_str());
  return 1;
}

// Prints the tree as it would be saved, with a final line break for the terminal.
void PrintTree(const quizdown::GradleModifier& modifier) { std::printf("%s\n", modifier.Print().c_str()); }

// What is shown differs from the file at these places: say where, once per place.
void WarnUnkept(const std::string& file, const quizdown::UnkeptConstructs& unkept) {
  for (const quizdown::UnkeptConstruct& at : unkept.found)
    std::fprintf(stderr, "quizdown buildfile: warning: %s line %d: %s; the tree shows it differently\n", file.c_str(),
                 at.line, at.what.c_str());
  if (unkept.more > 0) std::fprintf(stderr, "quizdown buildfile: warning: %s: %zu more such places\n", file.c_str(), unkept.more);
}

}  // namespace

int RunBuildFile(const BuildFileOptions& o) {
  using Action = BuildFileOptions::Action;
  // A brace or line break would read back as block structure or a second line. The test comes
  // before the file is read, so "a { b" ends with 2 even when there is no such file.
  if ((o.action == Action::Set || o.action == Action::Append) && o.text.find_first_of("\r\n{}") != std::string::npos) {
    std::fprintf(stderr, "quizdown buildfile: the line's text may hold no line break and no brace\n");
    return 2;
  }
  quizdown::GradleModifier modifier(o.file);
  if (!modifier.loaded()) return Fail(modifier.error());
  // Saving writes the tree, so what it cannot keep would be lost from the file; printing leaves
  // the file alone and only warns.
  if (o.inPlace && !modifier.unkept().empty())
    return Fail("cannot change " + o.file + " in place: the tree cannot keep " + modifier.unkept().Summary() +
                "; the file is left as it was");
  if (!o.inPlace) WarnUnkept(o.file, modifier.unkept());
  if (o.action == Action::Print) {
    PrintTree(modifier);
    return 0;
  }
  quizdown::GradleNode* block = modifier.Root().TryGetNode(o.path);
  if (!block) return Fail("no block at '" + o.path + "' in " + o.file);

  switch (o.action) {
    case Action::Get:
      // Nested blocks are passed over; a block without lines of its own prints nothing and still
      // succeeds.
      for (const auto& child : block->Children())
        if (child->kind() == quizdown::GradleNode::Kind::Content) std::printf("%s\n", child->Name().c_str());
      return 0;
    case Action::Set:
      if (!block->ReplaceContenStartsWith(o.pattern, o.text)) return Fail("no line of '" + o.path + "' begins with '" + o.pattern + "'");
      break;
    case Action::Append:
      if (!block->AppendContentNode(o.text)) return Fail("'" + o.path + "' already has the line '" + o.text + "'");
      break;
    case Action::Remove:
      if (!block->RemoveContentNode(o.pattern)) return Fail("no line of '" + o.path + "' contains '" + o.pattern + "'");
      break;
    case Action::Print: break;
  }
  if (!o.inPlace) {
    PrintTree(modifier);
    return 0;
  }
  if (!modifier.Save()) return Fail("cannot save " + o.file + ": " + modifier.error() + "; the file is left as it was");
  return 0;
}

}  // namespace app

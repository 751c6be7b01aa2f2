#pragma once
#include <memory>
#include <optional>
#include <string>

#include "publisher/buildutil/gradle_node.h"
#include "publisher/buildutil/unkept_constructs.h"

namespace quizdown {

// Reads a build file into a tree of blocks, content lines and comments without a full parser of the
// build language, and prints the tree back in a fixed layout: one tab an indent, line feeds only. What the
// tree cannot carry through unchanged is listed in unkept(), and Save then refuses: it never writes a file
// it would damage.
class GradleModifier {
 public:
  static constexpr int kMostDepth = 1000;  // blocks in blocks; a deeper file is refused as it is read
  // Reads and parses the file; a file that cannot be read leaves an empty tree and the reason in error().
  explicit GradleModifier(std::string filePath);
  // Parses text that did not come from a file (Save then needs a path).
  static GradleModifier FromText(const std::string& text);

  GradleNode& Root() { return *_root; }
  std::string Print() const;
  // Writes the printed tree over `path`, or over the file it was read from; false with the reason in error()
  // when the text read holds something unkept, or the file's permissions forbid writing it.
  bool Save(const std::optional<std::string>& path = std::nullopt);

  bool loaded() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const UnkeptConstructs& unkept() const { return unkept_; }

 private:
  GradleModifier() = default;
  void Parse(const std::string& text);
  void EndLine(std::string& buffer);
  void AddLine(const std::string& text);

  std::unique_ptr<GradleNode> _root;
  std::string _filePath;
  GradleNode* _curNode = nullptr;
  std::string error_;
  UnkeptConstructs unkept_;
};

}  // namespace quizdown

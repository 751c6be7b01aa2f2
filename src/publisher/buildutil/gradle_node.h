#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quizdown {

class GradleContentNode;

// A block of a build file ("android { ... }"), and the base of its content lines and comments: a node
// with a name (for lines and comments, their text) in a tree that keeps the file's order.
class GradleNode {
 public:
  enum class Kind { Block, Content, Comment };

  GradleNode(std::string name, GradleNode* parent);
  virtual ~GradleNode() = default;
  GradleNode(const GradleNode&) = delete;
  GradleNode& operator=(const GradleNode&) = delete;

  virtual Kind kind() const { return Kind::Block; }
  GradleNode* Parent() const { return _parent; }
  const std::string& Name() const { return _name; }
  const std::vector<std::unique_ptr<GradleNode>>& Children() const { return _children; }

  // This node, then every node under it, depth first in file order.
  void Each(const std::function<void(GradleNode&)>& f);
  GradleNode& AppendChildNode(std::unique_ptr<GradleNode> node);
  // The block at a slash-separated path under this one (empty pieces skipped); null, with a log line, when
  // a piece names no block.
  GradleNode* TryGetNode(const std::string& path);
  // The first direct child block of exactly that name.
  GradleNode* FindChildNodeByName(const std::string& name) const;

  // Content lines among the direct children, in order. The first that begins with the pattern takes the
  // value as its whole text.
  bool ReplaceContenStartsWith(const std::string& patten, const std::string& value);
  // As above; when no line begins with the pattern, the value is appended as a new line.
  GradleContentNode* ReplaceContentOrAddStartsWith(const std::string& patten, const std::string& value);
  // A new last line, unless a line with exactly this text is there already (then null, with a log line).
  GradleContentNode* AppendContentNode(const std::string& content);
  // Removes the first line that contains the pattern anywhere.
  bool RemoveContentNode(const std::string& contentPattern);

 protected:
  std::vector<std::unique_ptr<GradleNode>> _children;
  GradleNode* _parent = nullptr;
  std::string _name;

 private:
  GradleContentNode* FirstContentStartingWith(const std::string& pattern) const;
};

// One content line of a block.
class GradleContentNode : public GradleNode {
 public:
  GradleContentNode(std::string content, GradleNode* parent) : GradleNode(std::move(content), parent) {}
  Kind kind() const override { return Kind::Content; }
  void SetContent(std::string content) { _name = std::move(content); }
};

// A comment: the text after the two slashes, up to the end of its line, as written.
class GradleCommentNode : public GradleNode {
 public:
  GradleCommentNode(std::string comment, GradleNode* parent) : GradleNode(std::move(comment), parent) {}
  Kind kind() const override { return Kind::Comment; }
  const std::string& GetComment() const { return _name; }
};

}  // namespace quizdown

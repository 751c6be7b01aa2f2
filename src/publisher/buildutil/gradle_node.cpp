/*
 * Stores and edits the tree of a build file. Each node owns its children in one list that mixes
 * blocks, lines and comments in file order, and points back to its parent without owning it.
 * Searches look at direct children and pick by kind, so a line and a block with the same text are
 * not confused.
 */
#include "publisher/buildutil/gradle_node.h"

#include <algorithm>

#include "platform/services/log.h"

namespace quizdown {

// Does not add the node to the parent's list; AppendChildNode does that and sets the parent again.
GradleNode::GradleNode(std::string name, GradleNode* parent) : _parent(parent), _name(std::move(name)) {}

// f may change the children of the node it is given, since their walk starts afterwards, but not
// the list that node is in, which is being iterated.
void GradleNode::Each(const std::function<void(GradleNode&)>& f) {
  f(*this);
  for (const auto& child : _children) child->Each(f);
}

GradleNode& GradleNode::AppendChildNode(std::unique_ptr<GradleNode> node) {
  node->_parent = this;
  _children.push_back(std::move(node));
  // Stays valid as the list grows, since the list holds pointers and the nodes do not move.
  return *_children.back();
}

GradleNode* GradleNode::TryGetNode(const std::string& path) {
  GradleNode* node = this;
  size_t start = 0;
  // "a//b" yields "a", an empty piece and "b"; an empty path yields one empty piece and returns
  // this node.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string piece = path.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    node = node->FindChildNodeByName(piece);
    if (!node) {
      platform::Log::Info("Can't find Node:" + piece);
      return nullptr;
    }
  }
  return node;
}

GradleNode* GradleNode::FindChildNodeByName(const std::string& name) const {
  for (const auto& child : _children)
    if (child->kind() == Kind::Block && child->_name == name) return child.get();
  return nullptr;
}

GradleContentNode* GradleNode::FirstContentStartingWith(const std::string& pattern) const {
  for (const auto& child : _children)
    if (child->kind() == Kind::Content && child->_name.compare(0, pattern.size(), pattern) == 0)
      return static_cast<GradleContentNode*>(child.get());
  return nullptr;
}

bool GradleNode::ReplaceContenStartsWith(const std::string& patten, const std::string& value) {
  GradleContentNode* line = FirstContentStartingWith(patten);
  if (!line) return false;
  line->SetContent(value);
  return true;
}

GradleContentNode* GradleNode::ReplaceContentOrAddStartsWith(const std::string& patten, const std::string& value) {
  if (GradleContentNode* line = FirstContentStartingWith(patten)) {
    line->SetContent(value);
    return line;
  }
  // Null when the value does not begin with the pattern and already stands in the block.
  return AppendContentNode(value);
}

GradleContentNode* GradleNode::AppendContentNode(const std::string& content) {
  for (const auto& child : _children)
    if (child->kind() == Kind::Content && child->_name == content) {
      platform::Log::Info("GradleContentNode with " + content + " already exists!");
      return nullptr;
    }
  return static_cast<GradleContentNode*>(&AppendChildNode(std::make_unique<GradleContentNode>(content, this)));
}

bool GradleNode::RemoveContentNode(const std::string& contentPattern) {
  const auto at = std::find_if(_children.begin(), _children.end(), [&](const auto& child) {
    return child->kind() == Kind::Content && child->_name.find(contentPattern) != std::string::npos;
  });
  if (at == _children.end()) return false;
  // Destroys the node, so pointers to it become invalid.
  _children.erase(at);
  return true;
}

}  // namespace quizdown

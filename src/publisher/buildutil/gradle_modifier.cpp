#include "publisher/buildutil/gradle_modifier.h"

#include <algorithm>

#include "platform/services/file_system.h"

namespace quizdown {

namespace {

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(" \t\r\n\f\v");
  return s.substr(first, last - first + 1);
}

size_t NextSignificant(const std::string& text, size_t from) {
  while (from < text.size() && (text[from] == '\t' || text[from] == '\r')) ++from;
  return from;
}

void PrintNode(const GradleNode& node, int level, std::string& out) {
  const bool hasParent = node.Parent() != nullptr;
  if (hasParent) {
    out += '\n';
    out.append(static_cast<size_t>(level), '\t');
    if (node.kind() == GradleNode::Kind::Comment) out += "//";
    out += node.Name();
  }
  if (node.kind() != GradleNode::Kind::Block) return;
  if (hasParent) out += " {";
  for (const auto& child : node.Children()) PrintNode(*child, level + 1, out);
  if (hasParent) {
    out += '\n';
    out.append(static_cast<size_t>(level), '\t');
    out += '}';
  }
}

}  // namespace

GradleModifier::GradleModifier(std::string filePath) : _filePath(std::move(filePath)) {
  std::string why;
  const std::optional<std::string> text = platform::ReadWholeFile(_filePath, &why);
  if (!text) error_ = why.empty() ? "cannot read " + _filePath : why;
  Parse(text.value_or(""));
}

GradleModifier GradleModifier::FromText(const std::string& text) {
  GradleModifier modifier;
  modifier.Parse(text);
  return modifier;
}

void GradleModifier::AddLine(const std::string& text) {
  // Not AppendContentNode: a line written twice in a file stays twice.
  if (!text.empty()) _curNode->AppendChildNode(std::make_unique<GradleContentNode>(text, _curNode));
}

void GradleModifier::EndLine(std::string& buffer) {
  AddLine(Trimmed(buffer));
  buffer.clear();
}

void GradleModifier::Parse(const std::string& text) {
  _root = std::make_unique<GradleNode>("root", nullptr);
  _curNode = _root.get();
  unkept_ = UnkeptConstructs::In(text);
  std::string buffer;
  char previous = 0;
  int depth = 0;
  int line = 1;
  const size_t n = text.size();
  for (size_t i = 0; i < n && text[i] != '\0'; ++i) {
    const char c = text[i];
    // Tabs and carriage returns are no characters at all here: neither the previous nor the next one.
    if (c == '\t' || c == '\r') continue;
    const size_t j = NextSignificant(text, i + 1);
    const char next = j < n ? text[j] : '\0';
    switch (c) {
      case '\n':
        EndLine(buffer);
        ++line;
        break;
      case '{': {
        const std::string name = Trimmed(buffer);
        buffer.clear();
        if (name.empty()) break;
        if (++depth > kMostDepth) {
          // Deeper than any real build file; the tree, its printing and its freeing stay shallow.
          error_ = "line " + std::to_string(line) + ": blocks nest deeper than " + std::to_string(kMostDepth);
          _root = std::make_unique<GradleNode>("root", nullptr);
          _curNode = _root.get();
          return;
        }
        _curNode = &_curNode->AppendChildNode(std::make_unique<GradleNode>(name, _curNode));
        break;
      }
      case '}':
        EndLine(buffer);
        if (_curNode->Parent()) {
          _curNode = _curNode->Parent();
          --depth;
        } else {
          // A brace that closes nothing is kept as a line of the root, so nothing of the file is lost and it
          // prints back as it was read.
          AddLine("}");
        }
        break;
      case '/':
        if (next == '/' && previous != '/' && previous != ':') {
          // Text before the comment is a line of its own: joined to the next line it would change the file.
          EndLine(buffer);
          size_t end = text.find('\n', j + 1);
          if (end == std::string::npos) end = n;
          std::string comment = text.substr(j + 1, end - (j + 1));
          const size_t nul = comment.find('\0');
          if (nul != std::string::npos) comment.resize(nul);
          comment.erase(std::remove(comment.begin(), comment.end(), '\r'), comment.end());  // line feeds only
          _curNode->AppendChildNode(std::make_unique<GradleCommentNode>(comment, _curNode));
          // The line break goes with the comment (the loop's step moves past it); a NUL ends the text.
          i = nul == std::string::npos ? end : n;
          ++line;
          // What comes next starts a line: a comment on the next line is a comment too.
          previous = '\n';
          continue;
        }
        buffer += c;
        break;
      default: buffer += c; break;
    }
    previous = c;
  }
  // A last line without a line break is kept: the printed form itself ends without one.
  EndLine(buffer);
}

std::string GradleModifier::Print() const {
  std::string out;
  PrintNode(*_root, 0, out);
  return out;
}

bool GradleModifier::Save(const std::optional<std::string>& path) {
  const std::string target = path.value_or(_filePath);
  if (target.empty()) {
    error_ = "no file to save to";
    return false;
  }
  if (!unkept_.empty()) {
    error_ = "the tree cannot keep what the file says at " + unkept_.Summary();
    return false;
  }
  std::string why;
  if (!platform::MayWrite(target, &why) || !platform::WriteWholeFileAtomic(target, Print(), &why)) {
    error_ = why;
    return false;
  }
  return true;
}

}  // namespace quizdown

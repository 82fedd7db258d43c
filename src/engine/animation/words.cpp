/*
 * Cuts authored text into trimmed views, which are good only as long as that text is, and reads
 * numbers and lists from nodes.
 */
#include "engine/animation/words.h"

namespace engine::animation {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(Trimmed(text.substr(0, end)));
    text.remove_prefix(end + separator.size());
  }
  // What follows the last separator is a piece too, so a text without separators gives one piece.
  pieces.push_back(Trimmed(text));
  return pieces;
}

float NumberIn(std::string_view text, const Node& where) {
  return Node::Scalar(std::string(Trimmed(text)), where.Location()).AsFloat();
}

std::span<const Node> OneOrMany(const Node& node) {
  if (node.IsList() || node.IsNull()) return node.Items();
  // The span points at the caller's node, which must outlive it.
  return {&node, 1};
}

}  // namespace engine::animation

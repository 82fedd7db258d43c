/*
 * Builds a Node tree from the events that yaml-cpp sends while it parses. Collections still being
 * read sit on the `open_` stack, and Add puts each finished node into the innermost one, or makes
 * it the root when none is open. Scalars are added at once, lists and mappings when their end
 * event arrives. Anchored nodes are kept so that a later alias can repeat them.
 */
#include "engine/content/yaml_parser.h"

#include <map>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace engine {
namespace {

// yaml-cpp counts lines and columns from 0, while locations here start at 1.
SourceLocation Locate(Name source, const YAML::Mark& mark) { return {source, mark.line + 1, mark.column + 1}; }

/// Turns the parser's events into nodes.
class NodeAssembler : public YAML::EventHandler {
 public:
  // The null root is the answer for a text without any document.
  explicit NodeAssembler(Name source) : source_(source), root_(Node::Null({source, 1, 1})) {}

  const Node& Root() const { return root_; }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Node::Null(Locate(source_, mark)), anchor);
  }
  // An alias adds the anchored node again, with the location where it was first written;
  // NullAnchor keeps it from being registered twice.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors_[anchor], YAML::NullAnchor); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Add(Node::Scalar(text, Locate(source_, mark)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({Locate(source_, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({Locate(source_, mark), anchor});
  }

  void OnSequenceEnd() override {
    // Closed first, so that Add sees the parent on top of the stack and not this list.
    Collection list = Close();
    Add(Node::List(std::move(list.nodes), list.location), list.anchor);
  }

  void OnMapEnd() override {
    const Collection map = Close();
    std::vector<Node::Entry> entries;
    // The nodes `a, 1, b, 2` become the entries `a: 1` and `b: 2`.
    for (size_t i = 0; i + 1 < map.nodes.size(); i += 2) {
      const Node& key = map.nodes[i];
      const std::string& name = key.Text();
      for (const Node::Entry& earlier : entries) {
        if (earlier.key.Text() == name) key.Fail(fmt::format("the key '{}' stands twice", name));
      }
      entries.push_back({key, map.nodes[i + 1]});
    }
    Add(Node::Map(std::move(entries), map.location), map.anchor);
  }

 private:
  struct Collection {
    SourceLocation location;
    YAML::anchor_t anchor;
    std::vector<Node> nodes;  ///< In a mapping, keys and values in turn.
  };

  Collection Close() {
    Collection collection = std::move(open_.back());
    open_.pop_back();
    return collection;
  }

  void Add(const Node& node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (open_.empty()) {
      root_ = node;
    } else {
      open_.back().nodes.push_back(node);
    }
  }

  Name source_;
  Node root_;
  std::vector<Collection> open_;
  std::map<YAML::anchor_t, Node> anchors_;
};

}  // namespace

Node ParseYaml(std::string_view text, Name source) {
  std::istringstream stream{std::string(text)};
  NodeAssembler assembler(source);
  try {
    YAML::Parser(stream).HandleNextDocument(assembler);
  } catch (const YAML::Exception& failure) {
    throw ContentError(Locate(source, failure.mark), failure.msg);
  }
  return assembler.Root();
}

}  // namespace engine

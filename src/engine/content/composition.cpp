/*
 * Turns a parsed YAML node into a plain object tree or asset mapping by working out its bases,
 * parameters, copies and overrides. Each file is opened through OpenFile, which fills in the
 * parameters and keeps the path on the shared `chain` until its bases are done, so that a cycle
 * ends in an error. ComposeObject lays the bases over each other, then the node's own fields, then
 * its children, and is called again for children that are new or replaced. Object files asked for
 * without arguments are kept; the rest are composed anew.
 */
#include "engine/content/composition.h"

#include <algorithm>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/content/content_files.h"
#include "engine/content/node_editing.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// The files that are being composed, outermost first.
std::vector<std::string> chain;

/// A file with its parameters filled in, which counts as being composed while this lives.
class OpenFile {
 public:
  OpenFile(const std::string& path, const Node& arguments, const Node& asker) {
    if (!ContentFiles::Exists(path)) asker.Fail(fmt::format("there is no {}", path));
    if (std::ranges::count(chain, path) > 0) asker.Fail(fmt::format("a cycle of extends leads back to {}", path));
    node_ = FillIn(ContentFiles::Read(path), arguments);
    // Comes last because a constructor that throws runs no destructor: a path pushed before a
    // failing read would stay in `chain` and make later uses of the file look like a cycle.
    chain.push_back(path);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { chain.pop_back(); }

  const Node& Root() const { return node_; }

 private:
  /// Arguments that the file does not declare are handed on to its base.
  static Node FillIn(const Node& file, const Node& arguments) {
    // With `params: {size: 1}` and arguments `{size: 2, color: red}`, `size` becomes 2 for the
    // substitution, while `color` is not declared here and lands in `handed_on`.
    Node values = Member(file, "params");
    Node handed_on;
    for (const Node::Entry& argument : arguments.Entries()) {
      Node& target = values.Find(argument.key.Text()) ? values : handed_on;
      target = WithEntry(target, argument);
    }
    Node node = Substitute(Without(file, {"params"}), values);
    if (handed_on.IsNull()) return node;
    const Node& first = handed_on.Entries().front().key;
    if (!node.Find("extends")) first.Fail(fmt::format("unknown parameter '{}'", first.Text()));
    return WithMember(node, "with", MergeEntries(Member(node, "with"), handed_on));
  }

  Node node_;
};

/// Calls `visit(path, arguments)` for each base. Only the first one takes the `with`.
template <class Visit>
void ForEachBase(const Node& node, const Visit& visit) {
  const Node bases = Member(node, "extends");
  Node arguments = Member(node, "with");
  if (bases.IsNull() && !arguments.IsNull()) arguments.Fail("'with' needs an 'extends' beside it");
  // The exchange hands the arguments to the first base and leaves null behind for the later ones.
  for (const Node& base : bases.IsScalar() ? std::vector{bases} : bases.Items())
    visit(base, std::exchange(arguments, {}));
}

std::string_view NameOf(const Blueprint& object) {
  const Node* name = object.fields.Find("name");
  return name ? std::string_view(name->Text()) : std::string_view();
}

Node MergeFields(const Node& base, const Node& patch) {
  // A component that is only named, with nothing after the colon, keeps what it had.
  Node components = Member(base, "components");
  const Node patched = Member(patch, "components");
  for (const Node::Entry& entry : patched.Entries()) {
    const Node* inherited = components.Find(entry.key.Text());
    // The word `remove` takes an inherited component out. Otherwise a new component is added even
    // when its value is null, and an inherited one is merged only when there is something to
    // merge.
    if (entry.value.IsScalar() && entry.value.Text() == "remove") {
      if (!inherited) entry.key.Fail("there is no such component to remove");
      components = Without(components, {entry.key.Text()});
    } else if (!inherited || !entry.value.IsNull()) {
      components = WithEntry(components, {entry.key, inherited ? Merge(*inherited, entry.value) : entry.value});
    }
  }
  const Node own = Without(patch, {"extends", "with", "children", "components", "sibling"});
  return WithMember(MergeEntries(base, own), "components", components);
}

/// `[x, y, z]`, `[x, y, z, yaw]` or `[x, y, z, yaw, scale]` as a mapping.
Node PoseFromList(const Node& list) {
  const std::vector<Node>& numbers = list.Items();
  if (numbers.size() < 3 || numbers.size() > 5) list.Fail("expected [x, y, z], with a yaw and a scale if needed");
  Node pose = WithMember({}, "position", Node::List({numbers.begin(), numbers.begin() + 3}, list.Location()));
  if (numbers.size() > 3) pose = WithMember(pose, "rotation", numbers[3]);
  if (numbers.size() > 4) pose = WithMember(pose, "scale", numbers[4]);
  return pose;
}

// `copies: 3` makes three nulls, so three nodes equal to the child but for `<index>`: a name
// `Post<index>` becomes Post0, Post1 and Post2. A list of copies gives each node its own entries,
// which win over the common ones. Zero or a negative number gives no node at all.
std::vector<Node> ExpandCopies(const Node& child) {
  const Node* copies = child.Find("copies");
  if (!copies) return {child};
  const Node common = Without(child, {"copies"});
  std::vector<Node> nodes = copies->IsScalar() ? std::vector<Node>(std::max(copies->AsInt(), 0)) : copies->Items();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node own = nodes[i].IsList() ? PoseFromList(nodes[i]) : nodes[i];
    const Node index = WithMember({}, "index", Node::Scalar(std::to_string(i), copies->Location()));
    nodes[i] = Substitute(own.IsNull() ? common : MergeEntries(common, own), index);
  }
  return nodes;
}

void ApplyChildren(Blueprint& object, const Node& node);

/// Changes, replaces or removes the child at `position`.
void Override(Blueprint& parent, std::vector<Blueprint>::iterator position, const Node& patch) {
  // A patch with `extends` or `with` composes a new object in the same place and drops what was
  // inherited; `with` alone goes this way too, so that ForEachBase can report it. Any other patch
  // is merged into the inherited object.
  if (const Node* remove = patch.Find("remove"); remove && remove->AsBool()) {
    parent.children.erase(position);
  } else if (patch.Find("extends") || patch.Find("with")) {
    *position = ComposeObject(patch);
  } else {
    position->fields = MergeFields(position->fields, patch);
    ApplyChildren(*position, patch);
  }
}

/// A name such as "Body/Head" reaches an inherited object further down.
void ApplyToDescendant(Blueprint& object, const Node& child, const Node& path) {
  Blueprint* parent = &object;
  const std::vector<std::string_view> names = Split(path.Text(), '/');
  for (size_t i = 0; i < names.size(); ++i) {
    const auto found = std::ranges::find(parent->children, names[i], NameOf);
    if (found == parent->children.end()) path.Fail(fmt::format("there is no inherited object '{}'", path.Text()));
    // For "Body/Head" the first round steps into Body and the second overrides Head within it. The
    // patch gets the last part as its name, or the merge would rename the object to the whole
    // path.
    if (i + 1 == names.size()) {
      Override(*parent, found, WithMember(child, "name", Node::Scalar(std::string(names[i]), path.Location())));
      return;
    }
    parent = &*found;
  }
}

void AddChild(Blueprint& object, const Node& child) {
  const Node* sibling = child.Find("sibling");
  const int count = static_cast<int>(object.children.size());
  // A `sibling` below 0 counts as 0, and one past the end as the end.
  const int index = sibling ? ClampInt(sibling->AsInt(), 0, count) : count;
  object.children.insert(object.children.begin() + index, ComposeObject(child));
}

/// A child with the name of an inherited one overrides it; any other is added.
void ApplyChildren(Blueprint& object, const Node& node) {
  // Names are copied before the loop because the entries change `object.children`. It also means
  // that two new children of the same name are both added, instead of the second overriding the
  // first.
  std::vector<std::string> inherited;
  for (const Blueprint& child : object.children) inherited.emplace_back(NameOf(child));
  const Node children = Member(node, "children");
  for (const Node& entry : children.Items()) {
    // If one copy of an entry fails, the copies before it stay and those after it are not tried.
    Reporting(entry.Location(), [&] {
      for (const Node& child : ExpandCopies(entry)) {
        const Node* name = child.Find("name");
        if (name && (name->Text().find('/') != std::string::npos || std::ranges::count(inherited, name->Text()) > 0)) {
          ApplyToDescendant(object, child, *name);
        } else {
          AddChild(object, child);
        }
      }
    });
  }
}

Blueprint ComposeFile(std::string_view folder, const Node& name, const Node& arguments) {
  const OpenFile file(ContentFiles::YamlPath(folder, name.Text()), arguments, name);
  Blueprint object = ComposeObject(file.Root());
  // Asks the file and not the composed object, so a name that came from a base gives way to the
  // file's own: "props/crate" becomes "crate".
  if (!file.Root().Find("name")) {
    const Node stem = Node::Scalar(std::string(LastName(name.Text())), file.Root().Location());
    object.fields = WithMember(object.fields, "name", stem);
  }
  return object;
}

const Blueprint& ComposeFileOnce(std::string_view folder, const Node& name) {
  static std::unordered_map<std::string, Blueprint> composed;
  const std::string key = ContentFiles::FullPath(ContentFiles::YamlPath(folder, name.Text()));
  // A result is stored only once complete, so a cycle is still caught by `chain`, and a failed
  // file is tried again next time. Nothing is erased and unordered_map keeps its elements in
  // place, so the returned reference stays valid.
  if (const auto found = composed.find(key); found != composed.end()) return found->second;
  Blueprint object = ComposeFile(folder, name, {});
  return composed.emplace(key, std::move(object)).first->second;
}

/// Stands for a request that comes from code, so that a mistake in it is reported at the file asked for.
Node RequestFor(std::string_view folder, std::string_view name) {
  return Node::Scalar(std::string(name), {ContentFiles::FullPath(ContentFiles::YamlPath(folder, name)), 1, 1});
}

Node ComposeBaseAsset(std::string_view folder, const Node& name, const Node& arguments) {
  const OpenFile file(ContentFiles::YamlPath(folder, name.Text()), arguments, name);
  return ComposeAsset(folder, file.Root());
}

}  // namespace

Blueprint ComposeObject(const Node& node) {
  Blueprint object;
  ForEachBase(node, [&object](const Node& name, const Node& arguments) {
    // This is a copy even when it comes from the cache, so moving its children out below leaves
    // the cached object whole.
    Blueprint base =
        arguments.IsNull() ? ComposeFileOnce(kTemplateFolder, name) : ComposeFile(kTemplateFolder, name, arguments);
    // Later bases win over earlier ones field by field, but their children are only put side by
    // side, even when names match.
    object.fields = object.fields.IsNull() ? base.fields : MergeFields(object.fields, base.fields);
    std::ranges::move(base.children, std::back_inserter(object.children));
    std::ranges::copy(base.files, std::back_inserter(object.files));
    object.files.emplace_back(ContentFiles::FullPath(ContentFiles::YamlPath(kTemplateFolder, name.Text())));
  });
  // The node's own part comes last so that it overrides the bases, and ApplyChildren needs the
  // inherited children in place to find them by name.
  object.fields = MergeFields(object.fields, node);
  ApplyChildren(object, node);
  return object;
}

const Blueprint& ComposeObjectFile(std::string_view folder, std::string_view name) {
  return ComposeFileOnce(folder, RequestFor(folder, name));
}

Node ComposeAsset(std::string_view folder, const Node& node) {
  if (!node.IsMap() || (!node.Find("extends") && !node.Find("with"))) return node;
  Node merged;
  ForEachBase(node, [&](const Node& name, const Node& arguments) {
    merged = MergeEntries(merged, ComposeBaseAsset(folder, name, arguments));
  });
  return MergeEntries(merged, Without(node, {"extends", "with"}));
}

Node ComposeAssetFile(std::string_view folder, std::string_view name) {
  return ComposeBaseAsset(folder, RequestFor(folder, name), {});
}

}  // namespace engine

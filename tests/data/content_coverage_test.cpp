// Every class that content can name is named by the shipped content, or the list of those left out says why.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/content/content.h"
#include "engine/reflect/type_info.h"
#include "support/fixture.h"
#include "support/sandbox.h"

namespace fs = std::filesystem;

namespace {

const char* const kLeftOutList = "docs/not_in_content.md";

std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Classes = std::set<const engine::TypeInfo*>;

/// The class that a component's key or a `class:` names, with the classes that it derives from, whose fields content
/// writes through it. An "AudioSource#2" is an `AudioSource`.
void AddNamed(const engine::Node& name, Classes& classes) {
  if (!name.IsScalar()) return;
  const std::string& text = name.Text();
  const std::string_view written = std::string_view(text).substr(0, text.find('#'));
  for (const engine::TypeInfo* type = &engine::TypeInfo::Named(written); type; type = type->Base()) {
    classes.insert(type);
  }
}

/// What a tree of content uses as a class: the keys of its components and its `class:` fields. A class whose name
/// is only a word there, such as the name of an object or a text, is not used.
void AddUsed(const engine::Node& node, Classes& classes) {
  if (node.IsList()) {
    for (const engine::Node& item : node.Items()) AddUsed(item, classes);
  }
  if (!node.IsMap()) return;
  for (const engine::Node::Entry& entry : node.Entries()) {
    if (entry.key.Text() == "class") AddNamed(entry.value, classes);
    if (entry.key.Text() == "components" && entry.value.IsMap()) {
      for (const engine::Node::Entry& component : entry.value.Entries()) AddNamed(component.key, classes);
    }
    AddUsed(entry.value, classes);
  }
}

Classes ClassesUsedIn(const fs::path& folder) {
  Classes classes;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
    AddUsed(engine::Content::Parse(TextOf(entry.path()), entry.path().string()), classes);
  }
  return classes;
}

Classes ContentClasses() { return ClassesUsedIn(support::ProjectFolder() / "content"); }

/// The classes that tests register for themselves.
std::set<std::string> TestTypes() {
  std::set<std::string> names;
  const std::regex registration(R"(ENGINE_REGISTER\w*\((?:\w+::)*(\w+)\))");
  for (const auto& entry : fs::recursive_directory_iterator(support::ProjectFolder() / "tests")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = TextOf(entry.path());
    for (std::sregex_iterator match(text.begin(), text.end(), registration), end; match != end; ++match) {
      names.insert((*match)[1]);
    }
  }
  return names;
}

/// The names in backticks that begin the list's rows, as in "- `UISlot`: …" or "- `Item.take_fx`: …".
std::vector<std::string> LeftOut() {
  std::vector<std::string> names;
  std::istringstream lines(TextOf(support::ProjectFolder() / kLeftOutList));
  const std::regex row(R"(^- `([^`]+)`)");
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, match, row)) names.push_back(match[1]);
  }
  return names;
}

const engine::TypeInfo* Registered(std::string_view name) {
  for (const engine::TypeInfo* type : engine::TypeInfo::Registered()) {
    if (type->ShortName() == name || type->FullName() == name) return type;
  }
  return nullptr;
}

TEST(ContentCoverage, CountsAClassWhereContentUsesItAndNotWhereItIsAWord) {
  const fs::path folder = support::ScratchFolder() / "words";
  fs::create_directories(folder / "deeper");
  std::ofstream(folder / "deeper" / "box.yaml") << R"(
name: ItemInfo  # An object named as a class is.
components:
  BoxCollider#2: {trigger: true}
  MeshRenderer: remove
children:
  - {name: Picture, components: {Light: {}}, with: {icon: {class: Sprite}}}
)";
  std::ofstream(folder / "notes.txt") << "components: {GunInfo: {}}";
  std::set<std::string> used;
  for (const engine::TypeInfo* type : ClassesUsedIn(folder)) used.insert(type->ShortName());
  for (const char* name : {"BoxCollider", "Collider", "MeshRenderer", "Light", "Sprite"}) {
    EXPECT_TRUE(used.contains(name)) << name;
  }
  EXPECT_FALSE(used.contains("ItemInfo"));
  EXPECT_FALSE(used.contains("GunInfo")) << "it is named only outside content's files";
}

TEST(ContentCoverage, EveryRegisteredTypeIsNamedByContentOrListedWithItsReason) {
  const Classes used = ContentClasses();
  const std::vector<std::string> left_out = LeftOut();
  const std::set<std::string> listed(left_out.begin(), left_out.end());
  const std::set<std::string> test_types = TestTypes();
  std::vector<std::string> unaccounted;
  for (const engine::TypeInfo* type : engine::TypeInfo::Registered()) {
    if (test_types.contains(type->ShortName())) continue;
    if (!used.contains(type) && !listed.contains(type->ShortName()) && !listed.contains(type->FullName())) {
      unaccounted.push_back(type->FullName());
    }
  }
  std::string rows;
  for (const std::string& name : unaccounted) rows += "\n  " + name;
  EXPECT_TRUE(unaccounted.empty()) << "Use these in content/, or list them in " << kLeftOutList << ":" << rows;
}

TEST(ContentCoverage, TheListNamesRealTypesAndFieldsThatContentLeavesOut) {
  const Classes used = ContentClasses();
  for (const std::string& name : LeftOut()) {
    const size_t dot = name.rfind('.');
    const engine::TypeInfo* whole = Registered(name);
    if (whole) {
      EXPECT_FALSE(used.contains(whole)) << name << " is listed, but content names it";
      continue;
    }
    // Not a type, so a field: "Type.field", or a field of a record that a field holds: "Type.record.field".
    ASSERT_NE(dot, std::string::npos) << name << " is no registered type";
    size_t split = dot;
    const engine::TypeInfo* owner = Registered(name.substr(0, split));
    while (!owner && split != 0 && (split = name.rfind('.', split - 1)) != std::string::npos) {
      owner = Registered(name.substr(0, split));
    }
    ASSERT_NE(owner, nullptr) << name << ": no registered type " << name.substr(0, dot);
    std::istringstream path(name.substr(split + 1));
    for (std::string field; std::getline(path, field, '.');) {
      ASSERT_NE(owner, nullptr) << name << ": " << field << " lies in no record";
      const auto fields = owner->Fields();
      const auto found =
          std::ranges::find_if(fields, [&](const engine::FieldInfo* info) { return info->name == field; });
      ASSERT_TRUE(found != fields.end()) << name << ": " << owner->FullName() << " has no field " << field;
      const engine::ValueType& type = *(*found)->type;
      owner = type.kind == engine::ValueType::Kind::kRecord ? &type.type() : nullptr;
    }
  }
}

}  // namespace

// Every class that content can name is named by the shipped content, or the list of those left out says why.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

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

/// Names as content writes them: letters, digits, '_', '.' and every byte of a character beyond ASCII.
std::set<std::string> WordsIn(std::string_view text) {
  std::set<std::string> words;
  std::string word;
  const auto is_word = [](unsigned char c) { return c >= 0x80 || std::isalnum(c) || c == '_' || c == '.'; };
  for (const char c : text) {
    if (is_word(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.insert(std::exchange(word, {}));
    }
  }
  if (!word.empty()) words.insert(word);
  return words;
}

std::set<std::string> ContentWords() {
  std::set<std::string> words;
  for (const auto& entry : fs::recursive_directory_iterator(support::ProjectFolder() / "content")) {
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") words.merge(WordsIn(TextOf(entry.path())));
  }
  return words;
}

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

bool IsNamed(const engine::TypeInfo& type, const std::set<std::string>& words) {
  return words.contains(type.ShortName()) || words.contains(type.FullName());
}

const engine::TypeInfo* Registered(std::string_view name) {
  for (const engine::TypeInfo* type : engine::TypeInfo::Registered()) {
    if (type->ShortName() == name || type->FullName() == name) return type;
  }
  return nullptr;
}

TEST(ContentCoverage, EveryRegisteredTypeIsNamedByContentOrListedWithItsReason) {
  const std::set<std::string> words = ContentWords();
  const std::vector<std::string> left_out = LeftOut();
  const std::set<std::string> listed(left_out.begin(), left_out.end());
  const std::set<std::string> test_types = TestTypes();
  std::vector<std::string> unaccounted;
  for (const engine::TypeInfo* type : engine::TypeInfo::Registered()) {
    if (test_types.contains(type->ShortName())) continue;
    if (!IsNamed(*type, words) && !listed.contains(type->ShortName()) && !listed.contains(type->FullName())) {
      unaccounted.push_back(type->FullName());
    }
  }
  std::string rows;
  for (const std::string& name : unaccounted) rows += "\n  " + name;
  EXPECT_TRUE(unaccounted.empty()) << "Use these in content/, or list them in " << kLeftOutList << ":" << rows;
}

TEST(ContentCoverage, TheListNamesRealTypesAndFieldsThatContentLeavesOut) {
  const std::set<std::string> words = ContentWords();
  for (const std::string& name : LeftOut()) {
    const size_t dot = name.rfind('.');
    const engine::TypeInfo* whole = Registered(name);
    if (whole) {
      EXPECT_FALSE(IsNamed(*whole, words)) << name << " is listed, but content names it";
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

/*
 * Answers requests for assets, templates and objects by passing them to AssetStore and
 * TreeBuilder. Loading by path runs inside Reporting, so a mistake is logged and the caller gets
 * an empty reference; building from text lets the error through to the caller. CheckAll takes the
 * whole content folder through the same loading steps, with assets last, because it reports a file
 * without a class that nothing has loaded by then.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/asset_store.h"
#include "engine/content/content_files.h"
#include "engine/content/tree_builder.h"
#include "engine/content/yaml_parser.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr Name kInlineSource = "(text)";

std::string root = "content";

// Makes a sample object once for each pair and remembers the answer, which is false for a type
// whose Create gives null. The filter's address is part of the key, so a filter must stay where it
// is between calls.
bool IsCreatableAs(const TypeInfo& type, const TypeFilter& filter) {
  static std::map<std::pair<const TypeInfo*, const TypeFilter*>, bool> answers;
  const auto [answer, is_new] = answers.try_emplace({&type, &filter});
  if (is_new) {
    const std::unique_ptr<Object> sample = type.Create();
    answer->second = sample && filter.Accepts(*sample);
  }
  return answer->second;
}

SourceLocation StartOf(std::string_view folder, std::string_view name) {
  return {ContentFiles::FullPath(ContentFiles::YamlPath(folder, name)), 1, 1};
}

/// The classes that a file with no `class` in each folder could be of.
std::map<std::string_view, std::set<const TypeInfo*>> AssetClassesByFolder() {
  std::map<std::string_view, std::set<const TypeInfo*>> classes;
  for (const TypeInfo* type : TypeInfo::Registered()) {
    if (IsCreatableAs(*type, TypeFilter::Of<Asset>())) classes[type->Folder()].insert(&type->DefaultClass());
  }
  // Where a class has a folder of its own and a declared default, that default settles it.
  for (const TypeInfo* type : TypeInfo::Registered()) {
    // True when the type's direct base names it as the default. Its folder then holds this one
    // class in place of the set gathered above, so this loop must come second.
    const bool is_default = type->Base() && &type->Base()->DefaultClass() == type;
    if (is_default && type->Folder() != "resources") classes[type->Folder()] = {type};
  }
  return classes;
}

void CheckAssets(std::string_view folder, const std::set<const TypeInfo*>& candidates) {
  std::vector<std::string> without_class;
  for (const std::string& name : ContentFiles::List(folder, kYamlEnding)) {
    Reporting(StartOf(folder, name), [&] {
      const TypeInfo* type = AssetStore::ClassInFile(folder, name);
      if (!type && candidates.size() == 1) type = *candidates.begin();
      if (!type) return without_class.push_back(name);
      // The folder is the wanted class's, so that a file is checked where it lies whatever class it names.
      AssetStore::Load(type->Folder() == folder ? *type : **candidates.begin(), name);
    });
  }
  // Waits until the whole folder has been gone through, because loading another file may have
  // loaded one of these as well.
  for (const std::string& name : without_class) {
    if (!AssetStore::IsLoaded(folder, name))
      Content::Report(StartOf(folder, name), "nothing uses this file, and it names no class");
  }
}

}  // namespace

// Parsed files are kept under paths that begin with the root, so what was read below an earlier
// root is not found again under a new one.
void Content::SetRoot(std::string folder) { root = std::move(folder); }

const std::string& Content::Root() { return root; }

Ref<Asset> Content::LoadAsset(const TypeInfo& type, std::string_view path) {
  Ref<Asset> asset;
  Reporting({}, [&] { asset = AssetStore::Load(type, path); });
  return asset;
}

std::vector<Handle> Content::LoadAssets(const TypeInfo& type, const TypeFilter& filter, std::string_view folder) {
  // With the folder "a", a file `b` is listed in `a` below the class's folder, and the prefix
  // makes it "a/b", the path that LoadAsset expects.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  const std::string searched =
      folder.empty() ? std::string(type.Folder()) : fmt::format("{}/{}", type.Folder(), folder);
  const bool has_own_folder = type.Folder() != TypeOf<Asset>().Folder();

  // The set orders the paths and keeps a name once when it is found under several endings.
  std::set<std::string> paths;
  for (const std::string_view ending : type.Extensions()) {
    for (const std::string& name : ContentFiles::List(searched, ending)) paths.insert(prefix + name);
  }
  for (const std::string& name : ContentFiles::List(searched, kYamlEnding)) {
    Reporting({}, [&] {
      const TypeInfo* named = AssetStore::ClassInFile(type.Folder(), prefix + name);
      // A YAML file that names a class is taken if that class passes the filter; one that names
      // none is taken only when the wanted class does not share its folder with Asset itself.
      if (named ? IsCreatableAs(*named, filter) : has_own_folder) paths.insert(prefix + name);
    });
  }

  const AssetStore::Batch batch;
  std::vector<Handle> assets;
  for (const std::string& path : paths) {
    const Ref<Asset> asset = LoadAsset(type, path);
    // Files found by their ending alone were not checked against the filter, so the loaded asset
    // is. One that failed to load is empty and left out.
    if (asset && filter.Accepts(*asset)) assets.push_back(asset);
  }
  return assets;
}

Ref<SceneObject> Content::Template(std::string_view path) {
  Ref<SceneObject> object;
  Reporting({}, [&] { object = TreeBuilder::Template(path); });
  return object;
}

Ref<SceneObject> Content::Build(std::string_view yaml, Ref<SceneObject> parent) {
  SceneObject& object = TreeBuilder::BuildObject(ParseYaml(yaml, kInlineSource), parent);
  if (parent) Lifecycle::NotifyChildrenChanged(*parent);
  Lifecycle::Refresh(object);
  return &object;
}

Ref<Asset> Content::BuildAsset(const TypeInfo& type, std::string_view yaml) {
  return AssetStore::LoadInPlace(type, ParseYaml(yaml, kInlineSource));
}

Ref<Asset> Content::CloneAsset(Asset& asset, Lifetime lifetime) {
  std::unique_ptr<Object> copy = asset.GetType().Create();
  if (!copy) throw Error(asset.GetType().FullName() + " cannot be cloned");
  CopyFields(*copy, asset);
  // The cast holds because Create was called on the type of `asset`, which is an Asset.
  const Ref<Asset> clone = Own(std::unique_ptr<Asset>(static_cast<Asset*>(copy.release())), lifetime);
  clone->SetName(asset.GetName());
  return clone;
}

Ref<Asset> Content::Own(std::unique_ptr<Asset> asset, Lifetime lifetime) {
  return AssetStore::Own(std::move(asset), lifetime);
}

void Content::Release(Ref<Asset> asset) { AssetStore::Release(asset); }

Node Content::File(std::string_view path) { return ContentFiles::Read(path); }

Node Content::Parse(std::string_view yaml, std::string_view source_name) { return ParseYaml(yaml, Name(source_name)); }

void Content::CheckAll() {
  for (const std::string& name : ContentFiles::List(kTemplateFolder, kYamlEnding)) Template(name);
  for (const std::string& name : ContentFiles::List(kSceneFolder, kYamlEnding)) {
    SceneObject top;
    TreeBuilder::BuildScene(name, top);
  }
  // Backwards, so that "resources" comes before the folders that it refers to.
  const auto classes = AssetClassesByFolder();
  std::for_each(classes.rbegin(), classes.rend(), [](const auto& entry) { CheckAssets(entry.first, entry.second); });
}

}  // namespace engine

/*
 * Finds, creates and fills assets, and owns them all in one process-wide store. A load looks in
 * the tables first, then makes the object, enters it in its table and only then reads its fields;
 * in that order, a cycle of references meets the entry instead of loading for ever. `OnLoaded`
 * hooks queue up until the outermost `Batch` ends. Ownership lies in the two lifetime tables,
 * while the other tables only refer.
 */
#include "engine/content/asset_store.h"

#include <map>
#include <unordered_map>

#include "engine/content/composition.h"
#include "engine/content/content_files.h"
#include "engine/content/node_editing.h"
#include "engine/content/reader.h"
#include "engine/content/tree_builder.h"
#include "engine/core/immortal.h"

namespace engine {
namespace {

struct InPlace {
  Node node;  ///< Kept, so that its identity is not given to another.
  Ref<Asset> asset;
};

struct Store {
  std::map<Handle, std::unique_ptr<Asset>> for_process;
  std::map<Handle, std::unique_ptr<Asset>> for_scene;
  std::unordered_map<std::string, Ref<Asset>> by_path;
  // Keyed by type as well, so one mapping read as two wanted types gives two assets.
  std::map<std::pair<const void*, const TypeInfo*>, InPlace> in_place;
  std::vector<Ref<Asset>> awaiting_hook;
  int open_batches = 0;
};

Store& Assets() {
  static Immortal<Store> store;
  return *store;
}

// The key has no file ending, so a lookup needs no search for the file.
std::string KeyOf(std::string_view folder, std::string_view path) {
  return ContentFiles::FullPath(fmt::format("{}/{}", folder, path));
}

const TypeInfo* ClassNamedBy(const Node& node) {
  const Node* name = node.IsMap() ? node.Find("class") : nullptr;
  try {
    return name ? &TypeInfo::Named(name->Text()) : nullptr;
  } catch (const Error& failure) {
    // Fails again at the name's own node, so that the message points to where the class was
    // written.
    name->Fail(failure.what());
  }
}

/// The file that holds the asset, or nothing.
std::string FindFile(const TypeInfo& type, std::string_view path) {
  // The type's own endings are tried in turn before YAML, so a sound file wins over a YAML file of
  // the same name.
  for (const std::string_view ending : type.Extensions()) {
    std::string file = fmt::format("{}/{}{}", type.Folder(), path, ending);
    if (ContentFiles::Exists(file)) return file;
  }
  const std::string file = ContentFiles::YamlPath(type.Folder(), path);
  return ContentFiles::Exists(file) ? file : "";
}

}  // namespace

AssetStore::Batch::Batch() { ++Assets().open_batches; }

AssetStore::Batch::~Batch() {
  // A load within a load ends with the count still above 0, and leaves its hooks to the outer
  // batch.
  if (--Assets().open_batches > 0) return;
  // The list is emptied before the hooks run. One that loads further assets opens a batch of its
  // own, with a fresh list, and does not disturb this loop.
  for (const Ref<Asset> asset : std::exchange(Assets().awaiting_hook, {})) {
    Reporting(asset->location_, [asset] { asset->OnLoaded(); });
  }
}

Asset& AssetStore::Make(const TypeInfo& wanted, const Node& node) {
  const TypeInfo* named = ClassNamedBy(node);
  // A class named in the content takes precedence over the one that the reference asks for.
  const TypeInfo& type = named ? *named : wanted.DefaultClass();
  std::unique_ptr<Object> object = type.Create();
  if (!dynamic_cast<Asset*>(object.get()))
    node.Fail(type.FullName() + " is no asset that can be created; name a class");
  Asset& asset = *Own(std::unique_ptr<Asset>(static_cast<Asset*>(object.release())), Lifetime::kProcess);
  // Besides serving error messages, a line above 0 marks the asset as authored, which `Release`
  // checks.
  asset.location_ = node.Location();
  return asset;
}

void AssetStore::Fill(Asset& asset, const Node& node) {
  const TreeBuilder::Scope outside_any_tree;
  // `class` has already served to choose the type, and is taken out before the fields are read.
  Reporting(node.Location(), [&] { ReadInstance(node.IsMap() ? Without(node, {"class"}) : node, asset); });
  Assets().awaiting_hook.emplace_back(&asset);
}

Ref<Asset> AssetStore::Load(const TypeInfo& wanted, std::string_view path) {
  const std::string key = KeyOf(wanted.Folder(), path);
  if (const auto found = Assets().by_path.find(key); found != Assets().by_path.end()) return found->second;
  const std::string file = FindFile(wanted, path);
  if (file.empty()) return nullptr;

  const Batch batch;
  const bool is_yaml = file.ends_with(kYamlEnding);
  const Node node =
      is_yaml ? ComposeAssetFile(wanted.Folder(), path) : Node::Null({ContentFiles::FullPath(file), 1, 1});
  Asset& asset = Make(wanted, node);
  asset.name_ = LastName(path);
  asset.file_ = ContentFiles::FullPath(file);
  // Entered before `Fill`, so that a reference back to this path finds the asset, though its
  // fields are not all read yet.
  Assets().by_path[key] = &asset;
  if (is_yaml) {
    Fill(asset, node);
  } else {
    Assets().awaiting_hook.emplace_back(&asset);
  }
  return &asset;
}

const TypeInfo* AssetStore::ClassInFile(std::string_view folder, std::string_view path) {
  const auto loaded = Assets().by_path.find(KeyOf(folder, path));
  // For a loaded asset the object's own type answers, without composing the file again.
  return loaded != Assets().by_path.end() ? &loaded->second->GetType() : ClassNamedBy(ComposeAssetFile(folder, path));
}

bool AssetStore::IsLoaded(std::string_view folder, std::string_view path) {
  return Assets().by_path.contains(KeyOf(folder, path));
}

Ref<Asset> AssetStore::LoadInPlace(const TypeInfo& wanted, const Node& node) {
  // Loading nested assets may add entries to this table, but a `std::map` keeps references to its
  // elements valid.
  InPlace& entry = Assets().in_place[{node.Identity(), &wanted}];
  if (entry.asset) return entry.asset;

  const Batch batch;
  const Node composed = ComposeAsset(wanted.Folder(), node);
  // Keeps the node as it was passed, not the composed one, since the key is that node's identity.
  // Set before `Fill`, for the sake of cycles.
  entry = {node, &Make(wanted, composed)};
  Fill(*entry.asset, composed);
  return entry.asset;
}

Ref<Asset> AssetStore::Own(std::unique_ptr<Asset> asset, Lifetime lifetime) {
  // Taken first, because the pointer is moved away in the next statement.
  const Ref<Asset> ref = asset.get();
  (lifetime == Lifetime::kScene ? Assets().for_scene : Assets().for_process).emplace(ref, std::move(asset));
  return ref;
}

void AssetStore::Release(Ref<Asset> asset) {
  if (!asset || asset->location_.line > 0) return;  // What was authored is shared, and stays.
  auto& owners = Assets().for_scene.contains(asset) ? Assets().for_scene : Assets().for_process;
  // Taken out of the table before it is destroyed, because its destructor may release others.
  const auto released = owners.extract(asset);
}

// The table is emptied before the assets are destroyed, so destructors that release others do not
// alter a table that is being cleared.
void AssetStore::ReleaseSceneAssets() { std::exchange(Assets().for_scene, {}).clear(); }

}  // namespace engine

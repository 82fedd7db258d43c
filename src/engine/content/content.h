#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/reflect/type.h"

namespace engine {

class SceneObject;

/// How long an asset that was made at run time lives.
enum class Lifetime { kScene, kProcess };

/// The content folder: assets, templates and scenes. Each is read once, on first use. Mistakes are logged as errors of
/// the form `file:line:column: what`, and reading goes on.
class Content {
 public:
  static void SetRoot(std::string folder);
  static const std::string& Root();

  /// The asset at `path` below its class's folder, without the ending. Empty when there is none of that class.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>::Checked(LoadAsset(TypeOf<T>(), path));
  }
  /// Every asset of the class or a subclass in `folder` and below, ordered by path. Files that start with "_" are only
  /// there to be extended, and are left out.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder = "") {
    std::vector<Ref<T>> assets;
    for (const Handle asset : LoadAssets(TypeOf<T>(), TypeFilter::Of<T>(), folder))
      assets.push_back(Ref<T>::Unchecked(asset));
    return assets;
  }
  /// The dormant tree of "templates/`path`.yaml", to read or to `Instantiate`. Empty when there is no such file.
  static Ref<SceneObject> Template(std::string_view path);

  /// Builds an object from text in the form of a template, in the scene, and runs its created and enabled hooks.
  static Ref<SceneObject> Build(std::string_view yaml, Ref<SceneObject> parent = nullptr);
  /// An asset from text in the form of its file.
  template <class T>
  static Ref<T> BuildAsset(std::string_view yaml) {
    return Ref<T>::Checked(BuildAsset(TypeOf<T>(), yaml));
  }

  /// A new asset with default values.
  template <class T, class... Args>
  static Ref<T> Create(Args&&... args) {
    TypeOf<T>();
    return Ref<T>::Unchecked(Own(std::make_unique<T>(std::forward<Args>(args)...), Lifetime::kScene));
  }
  /// A copy with the same name and described fields.
  template <class T>
  static Ref<T> Clone(Ref<T> asset, Lifetime lifetime = Lifetime::kScene) {
    return Ref<T>::Unchecked(CloneAsset(*asset, lifetime));
  }
  static Ref<Asset> Own(std::unique_ptr<Asset> asset, Lifetime lifetime);
  /// Destroys an asset that was made at run time before its scene ends.
  static void Release(Ref<Asset> asset);

  /// Reads a file of the content by its path from the root. Throws a `ContentError` when it is missing or malformed.
  static Node File(std::string_view path);
  /// Parses text from anywhere. Throws a `ContentError` when it is malformed.
  static Node Parse(std::string_view yaml, std::string_view source_name);
  /// Logs a mistake, once.
  static void Report(const SourceLocation& location, std::string_view what);
  /// Reads every asset, template and scene without running anything, so that all mistakes are logged.
  static void CheckAll();

 private:
  static Ref<Asset> LoadAsset(const TypeInfo& type, std::string_view path);
  static std::vector<Handle> LoadAssets(const TypeInfo& type, const TypeFilter& filter, std::string_view folder);
  static Ref<Asset> BuildAsset(const TypeInfo& type, std::string_view yaml);
  static Ref<Asset> CloneAsset(Asset& asset, Lifetime lifetime);
};

}  // namespace engine

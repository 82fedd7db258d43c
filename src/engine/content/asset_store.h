#pragma once

#include <memory>
#include <string_view>

#include "engine/content/content.h"

namespace engine {

/// Owns every asset, and reads them from files and from mappings written in place.
class AssetStore {
 public:
  /// While one of these lives, `OnLoaded` hooks wait, so that they see whole assets even where those refer in cycles.
  class Batch {
   public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();
  };

  /// Empty when there is no such file. The asset is of the class that the file names, which need not be a `wanted`.
  static Ref<Asset> Load(const TypeInfo& wanted, std::string_view path);
  /// The class that the file names, or null.
  static const TypeInfo* ClassInFile(std::string_view folder, std::string_view path);
  static bool IsLoaded(std::string_view folder, std::string_view path);
  /// Everything that extends the object where the mapping stands shares the one asset.
  static Ref<Asset> LoadInPlace(const TypeInfo& wanted, const Node& node);

  static Ref<Asset> Own(std::unique_ptr<Asset> asset, Lifetime lifetime);
  static void Release(Ref<Asset> asset);
  static void ReleaseSceneAssets();

 private:
  static Asset& Make(const TypeInfo& wanted, const Node& node);
  static void Fill(Asset& asset, const Node& node);
};

}  // namespace engine

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/tools/asset_single_get.h"
#include "fps/core/items/item_property.h"

namespace Brackfell::Items {

class ItemInfo;

/// Definitions that containers accept or refuse together.
struct ItemCategory {
  std::string m_Name;
  std::vector<engine::Ref<ItemInfo>> m_Items;

  static void Describe(engine::Type<ItemCategory>& type);

  const std::string& Name() const { return m_Name; }
  const std::vector<engine::Ref<ItemInfo>>& Items() const { return m_Items; }
};

/// A property that definitions may carry.
struct ItemPropertyDefinition {
  std::string Name;
  ItemPropertyType Type = ItemPropertyType::Boolean;

  static void Describe(engine::Type<ItemPropertyDefinition>& type);
};

/// All first-person item definitions. Of two with one name or id, look-ups find the earlier.
class ItemDatabase : public AssetSingleGet<ItemDatabase> {
 public:
  std::vector<ItemCategory> m_Categories;
  std::vector<ItemPropertyDefinition> m_ItemProperties;

  static void Describe(engine::Type<ItemDatabase>& type);

  static bool AssetExists() { return static_cast<bool>(Instance()); }

  static engine::Ref<ItemInfo> GetItemById(int id);
  static engine::Ref<ItemInfo> GetItemByName(const std::string& name);
  static bool TryGetItemById(int id, engine::Ref<ItemInfo>& itemInfo);
  static bool TryGetItemByName(const std::string& name, engine::Ref<ItemInfo>& itemInfo);
  /// An index outside the list gives its nearest end.
  static engine::Ref<ItemInfo> GetItemAtIndex(int index);
  /// -1 if there is none.
  static int IndexOfItem(int id);
  static int GetItemCount();
  static std::vector<std::string> GetItemNames();
  /// Each as "category/name".
  static std::vector<std::string> GetItemNamesFull();

  static const std::vector<ItemCategory>& Categories();
  static std::vector<std::string> GetCategoryNames();
  static const ItemCategory* GetCategoryByName(const std::string& name);
  static const ItemCategory* GetRandomCategory();
  static engine::Ref<ItemInfo> GetRandomItemFromCategory(const std::string& categoryName);

  static const std::vector<ItemPropertyDefinition>& GetProperties();
  static std::vector<std::string> GetPropertyNames();
  static const ItemPropertyDefinition* GetPropertyByName(const std::string& name);
  static const ItemPropertyDefinition* GetPropertyAtIndex(int index);

  /// Refresh: gives each definition the durability of the survival item on its pickup.
  void 刷新();

 private:
  /// The instance with its maps built; an empty database, and an error, if the content has none.
  static const ItemDatabase& Indexed();
  void OnLoaded() override;
  void GenerateDictionaries();
  void RefreshItemIDs();

  std::vector<engine::Ref<ItemInfo>> m_Items;
  std::unordered_map<int, engine::Ref<ItemInfo>> m_ItemsById;
  std::unordered_map<std::string, engine::Ref<ItemInfo>> m_ItemsByName;
};

}  // namespace Brackfell::Items

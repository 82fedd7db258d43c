#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/object.h"
#include "engine/reflect/describable.h"
#include "fps/core/items/item_property.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {
class Sprite;
}

namespace Brackfell::Items {

/// The definition of a first-person item. Its name is the title of the survival item that it stands for.
class ItemInfo : public engine::Asset {
 public:
  std::string m_Name;
  int m_Id = 0;
  std::string m_Category;  ///< Written by the database.
  engine::Ref<engine::ui::Sprite> m_Icon;
  std::string m_Description;
  engine::Ref<engine::SceneObject> m_Pickup;  ///< Without one, the item cannot be dropped.
  int m_StackSize = 1;
  std::vector<ItemPropertyInfo> m_Properties;

  static void Describe(engine::Type<ItemInfo>& type);

  int Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  const std::string& Category() const { return m_Category; }
  engine::Ref<engine::ui::Sprite> Icon() const { return m_Icon; }
  const std::string& Description() const { return m_Description; }
  engine::Ref<engine::SceneObject> Pickup() const { return m_Pickup; }
  int StackSize() const { return m_StackSize; }
  bool IsStackable() const { return m_StackSize > 1; }
  const std::vector<ItemPropertyInfo>& Properties() const { return m_Properties; }

  /// Null if it has none of that name.
  ItemPropertyInfo* FindProperty(std::string_view name);
  /// Durability property.
  ItemPropertyInfo* f_耐久属性() { return FindProperty(kDurability); }
  /// Bullets: the rounds in a new one, or 0.
  int f_子弹();
  /// Bullet object: the definition of its ammunition, or nothing.
  engine::Ref<ItemInfo> f_子弹对象();
  /// Test: logs the name of its ammunition.
  void 测试();
};

}  // namespace Brackfell::Items

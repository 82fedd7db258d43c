#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "engine/reflect/enum_info.h"
#include "fps/core/events/message.h"

namespace Brackfell::Items {

enum class ItemPropertyType { Boolean, Integer, Float, ItemId };
ENGINE_ENUM(ItemPropertyType, Boolean, Integer, Float, ItemId);

// The properties that code knows.
inline constexpr char kDurability[] = "Durability";  ///< Float; mirrors the survival entry.
inline constexpr char kAmmo[] = "Ammo";              ///< Integer: rounds loaded; mirrors the survival entry.
inline constexpr char kAmmoType[] = "Ammo Type";     ///< ItemId.
inline constexpr char kFireMode[] = "Fire Mode";     ///< Integer.

/// The template of one property on an item definition.
struct ItemPropertyInfo {
  std::string m_Name;
  ItemPropertyType m_Type = ItemPropertyType::Boolean;
  float m_FixedValue = 0;
  bool m_UseRandomValue = false;    ///< For integers and floats only.
  engine::Vec2 m_RandomValueRange;  ///< An integer stays below the upper bound.

  static void Describe(engine::Type<ItemPropertyInfo>& type);

  const std::string& Name() const { return m_Name; }
  ItemPropertyType Type() const { return m_Type; }
  void setFixedValue(float value) { m_FixedValue = value; }

  /// All of these draw a random value anew.
  float GetInternalValue() const;
  float GetAsFloat() const { return GetInternalValue(); }
  int GetAsInteger() const { return engine::TruncateToInt(GetInternalValue()); }
  bool GetAsBoolean() const { return GetAsInteger() > 0; }
};

/// One named number on an item, read and written as its type says.
class ItemProperty : public engine::Object {
 public:
  Message<engine::Ref<ItemProperty>> Changed;

  explicit ItemProperty(const ItemPropertyInfo& info);

  const std::string& Name() const { return m_Name; }
  ItemPropertyType Type() const { return m_Type; }

  bool Boolean() const { return m_Value > 0; }
  int Integer() const { return engine::TruncateToInt(m_Value); }
  float Float() const { return m_Value; }
  int ItemId() const { return Integer(); }

  /// Each of these does nothing on a property of another type.
  void SetBoolean(bool value) { SetAs(ItemPropertyType::Boolean, value ? 1 : 0); }
  void SetInteger(int value) { SetAs(ItemPropertyType::Integer, static_cast<float>(value)); }
  void SetFloat(float value) { SetAs(ItemPropertyType::Float, value); }
  void SetItemId(int value);

  void SetInternalValue(float value);
  /// Tells nobody.
  void AddValue(float delta) { m_Value += delta; }

 private:
  void SetAs(ItemPropertyType type, float value);

  std::string m_Name;
  ItemPropertyType m_Type;
  float m_Value;
};

}  // namespace Brackfell::Items

/*
 * Turns a property template into a number and guards later writes to it. An item's property draws
 * its value once, when it is made; after that the typed setters pass through SetAs, which checks
 * the type, to SetInternalValue, which notifies listeners.
 */
#include "fps/core/items/item_property.h"

#include <utility>

#include "engine/prelude.h"
#include "fps/core/util/id_generator.h"

using namespace engine;

namespace Brackfell::Items {

void ItemPropertyInfo::Describe(engine::Type<ItemPropertyInfo>& type) {
  type.Field("m_Name", &ItemPropertyInfo::m_Name).Required();
  type.Field("m_Type", &ItemPropertyInfo::m_Type);
  type.Field("m_FixedValue", &ItemPropertyInfo::m_FixedValue);
  type.Field("m_UseRandomValue", &ItemPropertyInfo::m_UseRandomValue);
  type.Field("m_RandomValueRange", &ItemPropertyInfo::m_RandomValueRange);
}

float ItemPropertyInfo::GetInternalValue() const {
  const float low = m_RandomValueRange.x;
  const float high = m_RandomValueRange.y;
  if (m_UseRandomValue && m_Type == ItemPropertyType::Integer) {
    // The bounds are truncated before the draw, so a range of 1.9 to 4.9 gives 1, 2 or 3.
    return static_cast<float>(Random::Range(TruncateToInt(low), TruncateToInt(high)));
  }
  // Booleans and item ids take the fixed value even if m_UseRandomValue is set.
  return m_UseRandomValue && m_Type == ItemPropertyType::Float ? Random::Range(low, high) : m_FixedValue;
}

ItemProperty::ItemProperty(const ItemPropertyInfo& info)
    : m_Name(info.Name()), m_Type(info.Type()), m_Value(info.GetInternalValue()) {}

void ItemProperty::SetItemId(int value) {
  SetAs(ItemPropertyType::ItemId, static_cast<float>(ClampInt(value, -IdGenerator::kIdLimit, IdGenerator::kIdLimit)));
}

void ItemProperty::SetInternalValue(float value) {
  // The new value is stored before the message goes out, so listeners already read it. Setting an
  // equal value sends nothing.
  if (std::exchange(m_Value, value) != value) Changed.Send(this);
}

void ItemProperty::SetAs(ItemPropertyType type, float value) {
  if (type == m_Type) SetInternalValue(value);
}

}  // namespace Brackfell::Items

/*
 * Loads bonus assets and answers which bonus regenerates an attribute and which raises its
 * maximum. Both lookups go through one table, so a pairing is changed in a single place.
 */
#include "data/assets/bonus_effect_data.h"

#include "data/items/group_data.h"
#include "data/tools/asset_name.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

namespace {

/// The bonuses that act on one attribute.
struct AttributeBonuses {
  AttributeType attribute = AttributeType::None;
  BonusType regeneration = BonusType::None;
  BonusType maximum = BonusType::None;
};

// An attribute may have only one of the two bonuses, and None marks the missing side. 力量上限 belongs
// to 心情 here, while the attribute 力量 has no row at all.
constexpr AttributeBonuses kAttributeBonuses[] = {
    {AttributeType::生命, BonusType::生命恢复, BonusType::生命上限},
    {AttributeType::心情, BonusType::能量恢复, BonusType::力量上限},
    {AttributeType::精神, BonusType::精神恢复, BonusType::精神上限},
    {AttributeType::饱食, BonusType::饱食恢复, BonusType::饱食上限},
    {AttributeType::水分, BonusType::水分恢复, BonusType::水分上限},
    {AttributeType::温度, BonusType::抗寒, BonusType::None},
    {AttributeType::头部防御, BonusType::None, BonusType::头部防御},
    {AttributeType::肩部防御, BonusType::None, BonusType::肩膀防御},
    {AttributeType::身体防御, BonusType::None, BonusType::身体防御},
    {AttributeType::腿部防御, BonusType::None, BonusType::腿部防御},
};

// The first match wins, so a second row for the same attribute would never be reached.
AttributeBonuses BonusesOf(AttributeType attribute) {
  for (const AttributeBonuses& bonuses : kAttributeBonuses) {
    if (bonuses.attribute == attribute) return bonuses;
  }
  // An unlisted attribute, such as 耐力, gets a default row, whose two bonuses are both None.
  return {};
}

}  // namespace

ENGINE_REGISTER(BonusEffectData);

void BonusEffectData::Describe(Type<BonusEffectData>& type) {
  type.Field("type", &BonusEffectData::type);
  type.Field("target", &BonusEffectData::target);
  type.Field("value", &BonusEffectData::value);
}

void BonusEffectData::OnLoaded() {
  effect_id = GetName();
  // A number in the name replaces the authored value; without one the authored value stands. The
  // number is whole, so a fractional bonus has to be authored under a name without a number.
  if (const std::optional<int> number = NumberInName(*this)) value = static_cast<float>(*number);
}

BonusType BonusEffectData::GetAttributeBonusType(AttributeType attribute) { return BonusesOf(attribute).regeneration; }

BonusType BonusEffectData::GetAttributeMaxBonusType(AttributeType attribute) { return BonusesOf(attribute).maximum; }

}  // namespace Thornvale

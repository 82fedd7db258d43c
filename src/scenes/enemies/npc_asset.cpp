/*
 * Works out an enemy's attributes for a level by adding growth curves to base values, with one
 * table that drives both the registration of the fields and the sum.
 */
#include "scenes/enemies/npc_asset.h"

#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "scenes/enemies/npc.h"

using namespace engine;

namespace {

constexpr int kWeakest = 1;
constexpr int kStrongest = 5;

/// One of the eight attributes, with its curve.
struct Attribute {
  std::string_view name;
  // Pointers to members: they pick the same attribute out of any base and any set of curves.
  int NPCAttribute::*value;
  Curve L_怪物升级属性::*growth;
};

// Each row must pair a value with its own curve, as a mixed-up pair would compile. An attribute
// without a row is neither registered nor grown.
constexpr Attribute kAttributes[] = {
    {"m_生命", &NPCAttribute::m_生命, &L_怪物升级属性::m_生命},
    {"m_攻击", &NPCAttribute::m_攻击, &L_怪物升级属性::m_攻击},
    {"m_穿透", &NPCAttribute::m_穿透, &L_怪物升级属性::m_穿透},
    {"m_头部防御", &NPCAttribute::m_头部防御, &L_怪物升级属性::m_头部防御},
    {"m_身体防御", &NPCAttribute::m_身体防御, &L_怪物升级属性::m_身体防御},
    {"m_肩部防御", &NPCAttribute::m_肩部防御, &L_怪物升级属性::m_肩部防御},
    {"m_腿部防御", &NPCAttribute::m_腿部防御, &L_怪物升级属性::m_腿部防御},
    {"m_敏捷", &NPCAttribute::m_敏捷, &L_怪物升级属性::m_敏捷},
};

}  // namespace

void NPCAttribute::Describe(Type<NPCAttribute>& type) {
  for (const Attribute& attribute : kAttributes) type.Field(attribute.name, attribute.value);
}

void L_怪物升级属性::Describe(Type<L_怪物升级属性>& type) {
  for (const Attribute& attribute : kAttributes) type.Field(attribute.name, attribute.growth);
}

ENGINE_REGISTER(NPCAsset);

void NPCAsset::Describe(Type<NPCAsset>& type) {
  type.Field("m_类型", &NPCAsset::m_类型);
  type.Field("icon", &NPCAsset::icon);
  type.Field("title", &NPCAsset::title);
  type.Field("levelMax", &NPCAsset::levelMax);
  type.Field("nPC_Template", &NPCAsset::nPC_Template);
  type.Field("m_怪物强度", &NPCAsset::m_怪物强度);
  type.Field("m_初始属性", &NPCAsset::m_初始属性);
  type.Field("m_怪物升级属性", &NPCAsset::m_怪物升级属性);
}

NPCAttribute NPCAsset::f_综合属性(int level) const {
  NPCAttribute sum = m_初始属性;
  // Each curve's result loses its fraction before it is added: a base of 100 and a curve value of
  // 45.8 give 145.
  for (const Attribute& attribute : kAttributes)
    sum.*attribute.value += TruncateToInt((m_怪物升级属性.*attribute.growth).Evaluate(static_cast<float>(level)));
  return sum;
}

void NPCAsset::OnLoaded() {
  id = GetName();
  m_怪物强度 = ClampInt(m_怪物强度, kWeakest, kStrongest);
}

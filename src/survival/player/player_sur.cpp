/*
 * Gives the rest of the game access to player 0's saved record and keeps the derived values in it
 * current. The static accessors go straight to the save, except the position, which is asked of
 * the live instance. A physics step moves the camera tilt, then rewrites the combat attributes,
 * then the levels and maxima. A frame handles the developer keys and the moving flag. Those steps
 * dereference the sibling components gathered on the first frame, so they must not run before it.
 */
#include "survival/player/player_sur.h"

#include <utility>

#include "data/assets/attribute_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr float kLeastSpeed = 0.1F;  ///< Metres a second along any axis.

/// The attributes that are nothing but their start value plus a bonus.
constexpr std::pair<AttributeType, BonusType> kCombatAttributes[] = {
    {AttributeType::头部防御, BonusType::头部防御}, {AttributeType::肩部防御, BonusType::肩膀防御},
    {AttributeType::身体防御, BonusType::身体防御}, {AttributeType::腿部防御, BonusType::腿部防御},
    {AttributeType::耐力, BonusType::耐力},         {AttributeType::力量, BonusType::力量},
    {AttributeType::敏捷, BonusType::敏捷},
};

std::shared_ptr<PlayerCharacterData> Record() { return PlayerCharacterData::Get(0); }

}  // namespace

ENGINE_REGISTER(PlayerSur);

void PlayerSur::Describe(Type<PlayerSur>& type) {
  type.Field("m_角色皮肤", &PlayerSur::m_角色皮肤);
  type.Field("m_俯视角", &PlayerSur::m_俯视角);
  type.Field("m_镜头速度", &PlayerSur::m_镜头速度);
  type.Method("原生皮肤", &PlayerSur::原生皮肤);
  type.Method("激活所有皮肤", &PlayerSur::激活所有皮肤);
}

Vec3 PlayerSur::Pos() { return Instance()->Position(); }

// The index must lie within the list: with 3 events, 2 gives the last one, while -1 and 3 give
// null.
std::shared_ptr<EventBaseData> PlayerSur::f_选中事件() {
  const auto events = PlayerData::Get()->fieldEventData;
  if (!events || events->select < 0 || events->select >= std::ssize(events->eventDatas)) return nullptr;
  return events->eventDatas[events->select];
}

std::shared_ptr<PlayerLevelData> PlayerSur::f_角色等级() {
  return Record()->GetLevelData(PlayerCharacterAttribute::kPlayerLevel);
}

float PlayerSur::f_角色属性值(AttributeType type) { return Record()->GetAttributeValue(type); }

float PlayerSur::f_角色属性最大值(AttributeType type) { return Record()->attributesMax.Get(type); }

// A combat attribute set here lasts only until the next physics step, when its start value plus
// bonus is written over it.
bool PlayerSur::f_设置角色属性值(AttributeType type, float value) {
  float* stored = Record()->attributes.Find(type);
  if (stored) *stored = value;
  return stored != nullptr;
}

bool PlayerSur::f_是否开启无限资源模式() const { return AssetManager::m_无敌无限资源_模式(); }

void PlayerSur::OnFirstFrame() {
  character = GetComponent<PlayerCharacter>();
  playerCharacterAttribute = GetComponent<PlayerCharacterAttribute>();
  rigidbody = GetComponent<RigidBody>();
  // Must be filled before the routine below dresses the model, because undressing walks this
  // table.
  m_皮肤字典 = m_角色皮肤.ObjectsByName();
  StartRoutine(DressAtStart());
}

void PlayerSur::OnPhysicsStep() {
  UpdatePitch();
  f_玩家战斗属性刷新();
  f_计算等级();
}

// Recomputed from the start value, not from the stored one, so bonuses don't pile up: start 10
// with bonus 5 gives 15 on every step. An attribute without a row is left as it was.
void PlayerSur::f_玩家战斗属性刷新() {
  for (const auto& [attribute, bonus] : kCombatAttributes) {
    const Ref<AttributeData> row = playerCharacterAttribute->GetAttribute(attribute);
    if (!row) continue;
    const float value = row->start_value + playerCharacterAttribute->GetBonusEffectTotal(bonus);
    Record()->SetAttributeValue(attribute, value, row->max_value);
  }
}

void PlayerSur::f_计算等级() {
  const auto record = Record();
  // Called for its effect on the levels, so the answer is dropped. It runs before the maxima,
  // which depend on the levels.
  for (const auto& [id, track] : record->levels) playerCharacterAttribute->GetLevel(id);
  for (const Ref<AttributeData> row : playerCharacterAttribute->attributes) {
    record->attributesMax[row->type] = playerCharacterAttribute->GetAttributeMax(row->type);
  }
}

void PlayerSur::OnFrame() {
  HandleDeveloperKeys();
  // Each axis is tested alone, the vertical one too: falling counts as moving, but (0.08, 0, 0.08)
  // does not, though its length is about 0.11.
  m_角色状态.m_移动中 = glm::any(glm::greaterThan(glm::abs(rigidbody->Velocity()), Vec3(kLeastSpeed)));
}

void PlayerSur::HandleDeveloperKeys() {
  if (const Inventory bag = Input::KeyDown(Key::Space) ? f_物品栏数据() : nullptr) {
    for (const auto& [slot, entry] : bag->items) {
      const Ref<ItemData> item = entry->GetItem();
      if (item && item->m_定义类型.m_FPS) Log::Info("True");
    }
  }
  if (Input::KeyDown(Key::K)) character->Kill();
}

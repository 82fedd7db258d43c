#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "data/assets/attribute_type.h"
#include "data/items/item_enums.h"
#include "data/tools/component_single_get.h"
#include "engine/physics/contact_listeners.h"
#include "survival/player/skinned_manage.h"

namespace engine {
class RigidBody;
}

namespace Thornvale {
class InventoryData;
class PlayerCharacter;
class PlayerCharacterAttribute;
class TheCamera;
struct EventBaseData;
struct InventoryItemData;
struct PlayerLevelData;
}  // namespace Thornvale

/// Character state: what the interface wants to know of the player.
struct L_角色状态 {
  bool m_移动中 = false;  ///< Moving.
};

/// The one door to the survival player for the rest of the game. Its static members read and change player 0's part
/// of the save, and work in every scene. The component keeps the derived values current, dresses the model and tilts
/// the camera.
class PlayerSur : public ComponentSingleGet<PlayerSur>, public engine::TriggerListener {
 public:
  using Inventory = std::shared_ptr<Thornvale::InventoryData>;
  using Entry = std::shared_ptr<Thornvale::InventoryItemData>;

  static constexpr char kRewardsUid[] = "Rewards_Player";

  L_角色状态 m_角色状态;                      ///< Character state.
  SkinnedManage m_角色皮肤;                   ///< Character skin.
  float m_俯视角 = 10;                        ///< Wanted camera pitch, in degrees.
  float m_镜头速度 = 0.05F;                   ///< Camera speed: share of the gap that a physics step closes.
  bool m_重新计算俯视角 = false;              ///< The pitch is being adjusted.
  engine::Ref<engine::SceneObject> m_遮挡物;  ///< The occluder that blocks the view.

  static void Describe(engine::Type<PlayerSur>& type);

  /// Needs the component in the scene.
  static engine::Vec3 Pos();

  // Each of these gives nothing for what the save does not hold, and creates nothing.

  /// Bag data: the item bar.
  static Inventory f_物品栏数据();
  /// Equipment data.
  static Inventory f_装备栏数据();
  /// What is worn in one equipment slot.
  static Entry f_装备数据(Thornvale::EquipSlot slot);
  /// The equipped backpack.
  static Entry f_已装备背包();
  /// The equipped backpack's contents.
  static Inventory f_已装备背包空间数据();
  /// The rewards box.
  static Inventory f_奖励栏数据();
  /// The selected field event.
  static std::shared_ptr<Thornvale::EventBaseData> f_选中事件();

  /// The character's level; a new record begins at 1.
  static std::shared_ptr<Thornvale::PlayerLevelData> f_角色等级();
  /// An attribute's value, or 0.
  static float f_角色属性值(Thornvale::AttributeType type);
  /// An attribute's maximum as the shelter last worked it out, or 0.
  static float f_角色属性最大值(Thornvale::AttributeType type);
  /// Set an attribute's value, unclamped. False if the player lacks that attribute.
  static bool f_设置角色属性值(Thornvale::AttributeType type, float value);

  /// Add item: to the backpack, then to the bag. Answers how many did not fit.
  static int f_添加物品(const std::string& item_id, int count);
  /// Take all: moves what fits into the backpack, then into the bag.
  static void f_一键取出(Inventory invTarget);
  /// Transfer all: moves what fits from the backpack into the open storage.
  static void f_一键转移(Inventory invTarget);

  /// Spills a backpack's contents round the player, one frame later, and forgets its inventory.
  void DestroyBag(const std::string& uid);
  engine::Vec3 GetLootRandomPos() const;
  /// Is the unlimited-resources mode on?
  bool f_是否开启无限资源模式() const;

  /// Refresh the player's skin: plays the equip sound, and dresses the model one frame later.
  void f_玩家皮肤刷新();
  /// Native skin: only the bare body.
  void 原生皮肤();
  /// Activate all skins.
  void 激活所有皮肤();

  engine::Ref<Thornvale::TheCamera> camera() const;
  engine::Vec3 cameraPos() const;
  engine::Ref<engine::SceneObject> cameraTarget() const;
  /// Eases the camera toward that pitch, which is kept within 20 to 40 degrees.
  void RequestPitch(float degrees);

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;

  /// Refresh the player's combat attributes from their bonuses.
  void f_玩家战斗属性刷新();
  /// Compute the levels from experience, and the attributes' maxima from those.
  void f_计算等级();
  void HandleDeveloperKeys();
  engine::Routine SpillBag(std::string uid);

  engine::Routine DressAtStart();
  engine::Routine DressNextFrame();
  void HideCoveredBodyParts();

  void UpdatePitch();
  /// Tilt: one step toward the pitch, or onto it once within `threshold` degrees.
  void f_倾角(float target, float threshold);

  /// Skin table: the objects of `m_角色皮肤`, by the names of its fields.
  std::unordered_map<std::string, engine::Ref<engine::SceneObject>> m_皮肤字典;
  engine::Ref<Thornvale::PlayerCharacterAttribute> playerCharacterAttribute;
  engine::Ref<Thornvale::PlayerCharacter> character;
  engine::Ref<engine::RigidBody> rigidbody;
};

/*
 * Keeps the hit points of a world object, from hits and healing to its death and what that leaves
 * behind. TakeDamage goes through ApplyDamage, which lowers and saves hp, then reports the
 * attacker if there is one, and kills when nothing is left. Kill hands out loot, experience and
 * stored items before KillNoLoot sets the dead flag, clears the save entries and starts the
 * removal. That flag makes further hits, healing and kills do nothing until Reset. The frame
 * update drives the shake, the health bar and regeneration.
 */
#include "world/objects/destructible.h"

#include "data/assets/construction_data.h"
#include "data/assets/loot_data.h"
#include "data/assets/plant_data.h"
#include "data/assets/spawn_data.h"
#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_combat.h"
#include "survival_ui/world/hp_bar.h"
#include "world/objects/construction.h"
#include "world/objects/craftable.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/objects/world_helpers.h"
#include "world/plants/plant.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kFeedbackRange = 20;  // Metres from the camera's target.
constexpr float kXpRange = 20;
constexpr float kLootNearest = 0.5f;
constexpr float kLootFarthest = 1;
constexpr float kCenterHeight = 0.1f;
constexpr float kLeastRegen = 0.01f;
constexpr float kHitShakeSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettleRate = 4;  // Share of the remaining offset a second.

/// Whether it was made at run time from a record of the save, which goes with it. Only an object that came with its
/// scene needs a mark to stay gone; marking the others would add one for every tree that grows back and falls again.
bool IsRestoredFromRecord(const Component& self, const PlayerData& save, const std::string& uid) {
  const Ref<Craftable> craftable = self.GetComponent<Craftable>();
  return (craftable && craftable->was_spawned) || save.GetSpawnedObject(uid);
}

/// The step of a shake that has this many seconds left.
Vec3 ShakeStep(float seconds_left) {
  // The x axis swings eight times a second and the z axis four times. With 0.125 seconds left, the
  // cosine is taken of two pi and the sine of pi, which gives a step of 0.02 on x and 0 on z.
  const float phase = seconds_left * kPi;
  return {0.02f * std::cos(16 * phase), 0, 0.01f * std::sin(8 * phase)};
}

template <class Condition>
Ref<Destructible> NearestWhere(Vec3 pos, float range, Condition condition) {
  // What has no Destructible or fails the condition is put at infinity and so is never within
  // range. The sibling is tested first, which lets the conditions use one.destruct without a test
  // of their own.
  const auto nearest = NearestOf(Selectable::GetAllActive(), range, [&](const Selectable& one) {
    return one.destruct && condition(one) ? Distance(one.Position(), pos) : kInfinity;
  });
  return nearest ? nearest->destruct : nullptr;
}

}  // namespace

ENGINE_REGISTER(Destructible);

void Destructible::Describe(Type<Destructible>& type) {
  type.Field("hp", &Destructible::hp);
  type.Field("armor", &Destructible::armor);
  type.Field("hp_regen", &Destructible::hp_regen);
  type.Field("target_team", &Destructible::target_team);
  type.Field("target_group", &Destructible::target_group);
  type.Field("required_item", &Destructible::required_item);
  type.Field("attack_melee_only", &Destructible::attack_melee_only);
  type.Field("hit_range", &Destructible::hit_range);
  type.Field("xp", &Destructible::xp);
  type.Field("xp_type", &Destructible::xp_type);
  type.Field("loots", &Destructible::loots);
  type.Field("shake_on_hit", &Destructible::shake_on_hit);
  type.Field("destroy_delay", &Destructible::destroy_delay);
  type.Field("attack_center", &Destructible::attack_center);
  type.Field("hp_bar", &Destructible::hp_bar);
  type.Field("hit_fx", &Destructible::hit_fx);
  type.Field("death_fx", &Destructible::death_fx);
  type.Field("hit_sound", &Destructible::hit_sound);
  type.Field("death_sound", &Destructible::death_sound);
}

void Destructible::OnCreated() {
  SavedComponent::OnCreated();
  select = GetComponent<Selectable>();
  colliders = GetComponentsInChildren<Collider>();
  // Taken before the first frame loads a saved value, so the maximum stays the authored one even
  // for an object that was hurt in an earlier session.
  max_hp = hp;
}

void Destructible::OnFirstFrame() {
  if (DestroyIfRemoved()) return;
  const auto save = PlayerData::Get();
  // ApplyDamage and Heal write this entry. Without one the authored hp stands.
  if (const std::string key = GetHpUID(); save->HasCustomInt(key)) hp = save->GetCustomInt(key);
}

void Destructible::OnFrame() {
  // Comes before the early return, so that a shake also runs out on an object that is dead or at
  // full health.
  if (is_shaking) Shake();
  if (dead || hp >= max_hp) return;
  ShowBarIfHurt();
  Regenerate();
}

void Destructible::ShakeFX(float intensity, float duration) {
  is_shaking = true;
  // The steps add up to a drift, so the place is kept for the settling phase to return to.
  shake_center = Position();
  shake_timer = duration;
  shake_intensity = intensity;
}

// A hit shakes for 0.2 seconds. For the next 0.5 the timer runs on below zero and the object
// slides back: at 60 frames a second, each frame closes 4/60 of the gap, about 7 percent.
void Destructible::Shake() {
  shake_timer -= Time::Delta();
  if (shake_timer > 0) {
    // A step is a frame's worth, so one that takes no time must not take it.
    if (Time::Delta() > 0) Owner()->Translate(ShakeStep(shake_timer) * shake_intensity);
  } else if (shake_timer > -kSettleSeconds) {
    Owner()->SetPosition(Lerp(Position(), shake_center, Time::Delta() * kSettleRate));
  } else {
    is_shaking = false;
  }
}

void Destructible::ShowBarIfHurt() {
  if (hp <= 0 || hbar || !hp_bar) return;
  hbar = Instantiate(hp_bar, Owner())->GetComponent<HPBar>();
  hbar->target = this;
}

void Destructible::Regenerate() {
  if (hp_regen <= kLeastRegen) return;
  hp_regen_val += GameHoursThisFrame();
  if (hp_regen_val < 1) return;
  // Subtracting keeps the remainder: 1.2 hours give one point and leave 0.2 towards the next.
  // Setting it to zero would lose that time.
  hp_regen_val -= 1;
  ++hp;
}

void Destructible::TakeDamage(Ref<PlayerCharacter> attacker, int damage) {
  // ApplyDamage tests this as well, but the attacker's event must not fire for a dead object
  // either.
  if (dead) return;
  ApplyDamage(damage);
  // Has to be set before KillIfSpent, because GiveXPLoot reads it within this same call when the
  // hit is fatal.
  hit_by_player = true;
  onDamagedByPlayer.Invoke(attacker);
  KillIfSpent();
}

void Destructible::TakeDamage(Ref<Destructible> attacker, int damage) {
  if (dead) return;
  ApplyDamage(damage);
  onDamagedBy.Invoke(attacker);
  KillIfSpent();
}

void Destructible::TakeDamage(int damage) {
  ApplyDamage(damage);
  KillIfSpent();
}

void Destructible::ApplyDamage(int damage) {
  if (dead) return;
  // With 10 armor, a hit of 12 costs 2 points and a hit of 5 still costs 1. The result may fall
  // below zero, which is why the tests for death use <= 0.
  hp -= std::max(damage - armor, 1);
  PlayerData::Get()->SetCustomInt(GetHpUID(), hp);
  if (shake_on_hit) ShakeFX(1, kHitShakeSeconds);
  PlayFeedback(hit_fx, hit_sound);
  onDamaged.Invoke();
}

void Destructible::Heal(int value) {
  if (dead) return;
  hp = std::min(hp + value, max_hp);
  PlayerData::Get()->SetCustomInt(GetHpUID(), hp);
}

void Destructible::Reset() {
  hit_by_player = false;
  dead = false;
  hp = max_hp;
  SetCollidersEnabled(true);
}

void Destructible::KillIfSpent() {
  if (hp <= 0) Kill();
}

void Destructible::Kill() {
  if (dead) return;
  SpawnLoots();
  GiveXPLoot();
  DropStorage();
  KillFX();
  // Comes last because it sets the dead flag and starts the removal, while the steps above work
  // from the living object's position and state.
  KillNoLoot();
}

void Destructible::KillNoLoot() {
  if (dead) return;
  hp = 0;
  // Set before onDeath fires, so that a handler that kills the object again returns at the guard.
  dead = true;
  // The object may stay in the scene for destroy_delay seconds, and must not block anything in
  // that time.
  SetCollidersEnabled(false);

  const auto save = PlayerData::Get();
  // Has to be asked before RemoveSpawnedObject below, which takes away the very entry that the
  // test looks for.
  if (!IsRestoredFromRecord(*this, *save, GetUID())) save->RemoveObject(GetUID());
  save->RemoveSpawnedObject(GetUID());
  save->RemoveCustomInt(GetHpUID());

  onDeath.Invoke();
  select->Destroy(destroy_delay);
}

void Destructible::KillIn(float delay) {
  // If the object dies before the delay is over, Kill returns at its guard and no second loot
  // appears.
  After(delay, [this] { Kill(); });
}

void Destructible::SpawnLoots() {
  for (const Ref<SData> loot : loots) SpawnLoot(loot);
}

void Destructible::SpawnLoot(Ref<SData> item, int quantity) {
  if (!item || quantity < 1) return;
  const Vec3 pos = GetLootRandomPos();
  // Only an item uses the quantity; the other kinds give a single object.
  if (const auto row = item.As<ItemData>()) Item::Create(row, pos, quantity);
  if (const auto row = item.As<ConstructionData>()) Construction::Create(row, pos);
  if (const auto row = item.As<PlantData>()) Plant::Create(row, pos, 0);
  if (const auto row = item.As<SpawnData>()) Spawnable::Create(row, pos);
  // A loot row is rolled once, and on success its item comes back through this method with the
  // row's own quantity. It may therefore name another loot row, which is rolled in turn.
  if (const auto loot = item.As<LootData>(); loot && loot->Roll()) SpawnLoot(loot->item, loot->quantity);
}

Vec3 Destructible::GetLootRandomPos() const { return RandomPointAround(Position(), kLootNearest, kLootFarthest); }

void Destructible::GiveXPLoot() {
  if (!hit_by_player) return;
  for (const Ref<PlayerCharacter> player : PlayerCharacter::GetAll()) {
    // Each player in range gets the full amount, not only the one who struck.
    if (Distance(player->Position(), Position()) < kXpRange) player->Attributes()->GainXP(xp_type, xp);
  }
}

void Destructible::DropStorage() {
  // Asked first, so that Get below is only called for a uid that already has an inventory.
  if (!InventoryData::Exists(GetUID())) return;
  const auto contents = InventoryData::Get(InventoryType::Storage, GetUID());
  for (const auto& [slot, stack] : contents->items) {
    const Ref<ItemData> item = stack->GetItem();
    if (item && stack->quantity > 0) {
      // Passing the durability and the uid on keeps the stack's wear and identity.
      Item::Create(item, GetLootRandomPos(), stack->quantity, stack->durability, stack->uid);
    }
  }
  // Otherwise the stacks would exist twice, on the ground and in the storage.
  contents->RemoveAll();
}

void Destructible::KillFX() { PlayFeedback(death_fx, death_sound); }

void Destructible::PlayFeedback(Ref<SceneObject> effect, Ref<AudioClip> sound) {
  if (!select->IsActive() || !select->IsNearCamera(kFeedbackRange)) return;
  SpawnEffect(effect, Position());
  TheAudio::SFX("destruct", sound);
}

void Destructible::SetCollidersEnabled(bool enabled) {
  for (const Ref<Collider> collider : colliders) {
    // The list was gathered once at creation, so a collider may have gone since.
    if (collider) collider->SetEnabled(enabled);
  }
}

Vec3 Destructible::GetCenter() const {
  return attack_center ? attack_center->Position() : Position() + kUp * kCenterHeight;
}

Ref<Destructible> Destructible::GetNearest(Vec3 pos, float range) {
  return NearestWhere(pos, range, [](const Selectable& one) { return one.IsActive(); });
}

Ref<Destructible> Destructible::GetNearestAttack(AttackTeam team, Vec3 pos, float range) {
  return NearestWhere(pos, range, [team](const Selectable& one) {
    // CanBeAttacked rejects the CantAttack team, so a search for that team finds nothing.
    return one.IsActive() && one.destruct->CanBeAttacked() && one.destruct->target_team == team;
  });
}

Ref<Destructible> Destructible::GetNearestAutoAttack(Ref<PlayerCharacter> character, Vec3 pos, float range) {
  return NearestWhere(pos, range,
                      [character](const Selectable& one) { return character->Combat()->CanAutoAttack(one.destruct); });
}

}  // namespace Thornvale

/*
 * Switches between a set and a sprung model. A creature's entry leads to Trigger, which shuts the
 * trap, wears it and deals the damage; Activate sets it again and restarts the arming time.
 */
#include "world/defences/trap.h"

#include "data/assets/construction_data.h"
#include "data/items/group_data.h"
#include "data/save/world_records.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(Trap);

namespace {

constexpr float kArmingTime = 2;  // seconds

}  // namespace

void Trap::Describe(Type<Trap>& type) {
  type.Field("damage", &Trap::damage);
  type.Field("target_group", &Trap::target_group);
  type.Field("active_model", &Trap::active_model).Required();
  type.Field("triggered_model", &Trap::triggered_model).Required();
}

void Trap::OnFirstFrame() {
  SetTriggered(false);
  construct = GetComponent<Construction>();
  buildable = GetComponent<Buildable>();
}

void Trap::OnFrame() { trigger_timer += Time::Delta(); }

// The group filter applies only here; a direct call of Trigger skips it.
void Trap::OnTriggerEnter(Ref<Collider> other) {
  const auto creature = other->GetComponent<Character>();
  if (creature && (!target_group || creature->HasGroup(target_group))) Trigger(creature);
}

void Trap::Trigger(Ref<Character> triggerer) {
  // The timer must exceed 2 seconds, counted from creation or from the last Activate.
  if ((buildable && buildable->IsBuilding()) || triggered || trigger_timer <= kArmingTime) return;
  SetTriggered(true);
  Wear();
  // Without a triggerer the trap still shuts and wears, but hurts no one.
  if (triggerer) triggerer->GetDestructible()->TakeDamage(damage);
}

void Trap::Activate() {
  if (!triggered) return;
  SetTriggered(false);
  // The timer also runs while the trap is shut, so without this reset it could spring again at
  // once.
  trigger_timer = 0;
}

void Trap::SetTriggered(bool shut) {
  triggered = shut;
  active_model->SetActive(!shut);
  triggered_model->SetActive(shut);
}

// Takes one use off the saved durability, and only for constructions whose durability counts uses.
void Trap::Wear() const {
  if (!construct || !construct->data || construct->data->durability_type != DurabilityType::UsageCount) return;
  if (const auto record = construct->SaveData()) record->durability -= 1;
}

}  // namespace Thornvale

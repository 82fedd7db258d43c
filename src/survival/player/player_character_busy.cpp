// PlayerCharacter: timed actions, sleeping and fishing.

#include <utility>

#include "data/actions/action_sleep.h"
#include "data/settings/asset_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "frontend/messages/message.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival_ui/world/action_progress.h"
#include "world/objects/construction.h"
#include "world/stations/item_provider.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kShortestProgress = 0.1F;  ///< Seconds; a shorter action shows no bar.
constexpr float kCastTime = 0.4F;          ///< Seconds before the fishing begins.
constexpr float kFishingTick = 0.02F;      ///< Seconds.

/// The hidden animator that marks where and how a sleeper lies.
Ref<Animator> SleepMarker(const Construction& bed) { return bed.GetComponentInChildren<Animator>(Inactive::kInclude); }

}  // namespace

// Only turns the player and passes the name on; what plays is up to the listeners of
// onTriggerAnim.
void PlayerCharacter::TriggerAnim(const std::string& anim, Vec3 face_at, float duration) {
  FaceTorward(face_at);
  onTriggerAnim.Invoke(anim, duration);
}

// A request made while the player is busy is dropped together with its callback, not queued. Once
// accepted, it cannot be ended by CancelBusy.
void PlayerCharacter::TriggerBusy(float duration, std::function<void()> callback) {
  if (!is_busy) StartBusy(duration, std::move(callback), false);
}

// Unlike TriggerBusy, this shows a bar, stops the player and can be cancelled.
void PlayerCharacter::TriggerProgressBusy(float duration, std::function<void()> callback) {
  if (is_busy) return;
  ShowProgress(duration);
  StartBusy(duration, std::move(callback), true);
  StopMove();
}

void PlayerCharacter::StartBusy(float duration, std::function<void()> callback, bool cancellable) {
  is_busy = true;
  can_cancel_action = cancellable;
  action_routine = After(duration, [this, callback = std::move(callback)] {
    // Cleared before the callback, so that the callback can itself start a timed action, which
    // would be refused while busy.
    is_busy = false;
    if (callback) callback();
  });
}

void PlayerCharacter::ShowProgress(float duration) {
  const Ref<SceneObject> bar = AssetData::Get()->action_progress;
  // An action of exactly 0.1 seconds still shows no bar.
  if (!action_ui || !bar || duration <= kShortestProgress) return;
  action_progress = Instantiate(bar, Owner());
  action_progress->GetComponent<ActionProgress>()->duration = duration;
}

// Sets the state without a timer: it lasts until something clears it, and CancelBusy leaves it
// alone.
void PlayerCharacter::SetBusy(bool busy) {
  can_cancel_action = false;
  is_busy = busy;
}

void PlayerCharacter::CancelBusy() {
  if (!is_busy || !can_cancel_action) return;
  // Stopping the routine also discards its callback, so a cancelled action has no result.
  StopRoutine(action_routine);
  Destroy(action_progress);
  is_fishing = false;
  is_busy = false;
}

void PlayerCharacter::Sleep(Ref<ActionSleep> action, Ref<Construction> bed) {
  // The action must exist, as its speed is read below without a test.
  if (is_sleep || !IsMovementEnabled()) return;
  sleep_target = action;
  // Without a bed, the clicked facility serves as one. If there is neither, the player sleeps with
  // the model hidden and no copy laid out.
  m_最近睡眠的床 = bed ? bed : m_点击设施;
  sleeps_in_bed = static_cast<bool>(m_最近睡眠的床);
  // Must precede hiding the model, or the copy would be made from a hidden one.
  if (sleeps_in_bed) LayCopyInBed();
  ShowModel(false);
  // The speed left from walking up to the bed would wake the player at once.
  StopMove();
  is_sleep = true;
  TheGame::Get()->SetGameSpeedMultiplier(action->sleep_speed_mult);
  // Hours then pass in seconds, and nothing else on the screen says how to get up.
  Message::LogOfSystem(kAsleepMessage);
}

void PlayerCharacter::LayCopyInBed() {
  const Ref<Animator> marker = SleepMarker(*m_最近睡眠的床);
  const Ref<Animator> model = GetComponentInChildren<Animator>();
  // Without a marker or a model no copy appears, but the sleep goes on.
  if (!marker || !model) return;
  animatorSleep = Instantiate(model, marker->Position(), marker->Rotation(), m_最近睡眠的床->Owner());
  // The copy brings the model's camera along, which would otherwise be a second one in the scene.
  DestroyImmediately(animatorSleep->GetComponentInChildren<Camera>());
}

void PlayerCharacter::StopSleep() {
  if (!is_sleep) return;
  // Takes the bed out of the field in one step, so that the next sleep does not start with the old
  // one.
  if (const Ref<Construction> bed = std::exchange(m_最近睡眠的床, nullptr)) {
    if (const Ref<Animator> marker = SleepMarker(*bed)) marker->Owner()->SetActive(false);
  }
  // The copy goes before the model returns, so the two are not shown together.
  if (animatorSleep) DestroyImmediately(animatorSleep->Owner());
  ShowModel(true);
  sleep_target = nullptr;
  sleeps_in_bed = false;
  is_sleep = false;
  TheGame::Get()->SetGameSpeedMultiplier(1);
}

void PlayerCharacter::ShowModel(bool shown) {
  const Ref<Animator> model = GetComponentInChildren<Animator>(Inactive::kInclude);
  // Switches the first child and not the animator's own object, which keeps its active state.
  if (model) model->Owner()->Child(0)->SetActive(shown);
}

void PlayerCharacter::FishItem(Ref<ItemProvider> source, int quantity, float duration) {
  // Fishing has its own flag because is_busy ends with the cast, before the wait for the catch
  // begins.
  if (!source || !source->HasItem() || is_busy || is_fishing) return;
  is_fishing = true;
  FaceTorward(source->Position());
  // The duration counts from the end of the cast: 5 seconds of fishing take about 5.4 in all.
  TriggerBusy(kCastTime, [=, this] { action_routine = StartRoutine(FishRoutine(source, quantity, duration)); });
}

Routine PlayerCharacter::FishRoutine(Ref<ItemProvider> source, int quantity, float duration) {
  // Waiting in short ticks lets a movement end the fishing within about 0.02 seconds, instead of
  // only at the end.
  for (float timer = 0; is_fishing && timer < duration; timer += kFishingTick) {
    co_await Seconds(kFishingTick);
    if (IsMoving()) is_fishing = false;
  }
  // The source is tested again, since it may have vanished or been emptied during the wait. One
  // removal from it yields the whole quantity.
  if (is_fishing && source && source->HasItem()) {
    source->RemoveItem();
    source->GainItem(this, quantity);
  }
  is_fishing = false;
}

}  // namespace Thornvale

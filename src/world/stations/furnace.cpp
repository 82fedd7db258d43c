/*
 * Runs one batch at a time, from PutItem through the frame timer to FinishItem, and mirrors it in
 * the save so that a load can resume it. PutItem starts or extends the batch and saves all of it,
 * while the frames advance and save the timer alone. FinishItem hands the product to the storage
 * or drops it at the spawn point, then clears the batch from memory and save. A set `current_item`
 * is what marks a batch as running.
 */
#include "world/stations/furnace.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/game/the_audio.h"
#include "survival_ui/world/action_progress.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kShortestShownBatch = 0.1f;  // Game hours; a shorter one gets no progress bar.
constexpr float kProductDurability = 100;
constexpr float kHearingRange = 10;

}  // namespace

ENGINE_REGISTER(Furnace);

void Furnace::Describe(Type<Furnace>& type) {
  type.Field("spawn_point", &Furnace::spawn_point).Required();
  type.Field("quantity_max", &Furnace::quantity_max);
  type.Field("active_fx", &Furnace::active_fx);
  type.Field("put_audio", &Furnace::put_audio);
  type.Field("finish_audio", &Furnace::finish_audio);
  type.Field("progress_prefab", &Furnace::progress_prefab);
}

void Furnace::OnCreated() {
  SavedComponent::OnCreated();
  furnace_list.Add(this);
  select = GetComponent<Selectable>();
  animator = GetComponentInChildren<Animator>();
}

void Furnace::OnDestroyed() { furnace_list.Remove(this); }

void Furnace::OnFirstFrame() {
  const auto save = PlayerData::Get();
  const Ref<ItemData> product = ItemData::Get(save->GetCustomString(GetItemUID()));
  // Without a saved product there is no batch to resume, and the other keys are not read.
  if (!product) return;
  current_item = product;
  current_quantity = save->GetCustomInt(GetQuantityUID());
  timer = save->GetCustomFloat(GetTimerUID());
  duration = save->GetCustomFloat(GetDurationUID());
  ShowProgress(duration);
}

void Furnace::OnFrame() {
  if (!HasItem() || IsGamePaused()) return;
  timer += GameHoursThisFrame();
  PlayerData::Get()->SetCustomFloat(GetTimerUID(), timer);
  // Leaves at once, since ShowWorking(true) below would switch the effects back on after
  // FinishItem has turned them off.
  if (timer > duration) return FinishItem();
  if (progress) progress->manual_value = timer / duration;
  ShowWorking(true);
}

bool Furnace::PutItem(Ref<ItemData> item, Ref<ItemData> create, float hours, int quantity) {
  if (HasItem() && create != current_item) {
    Message::LogOfSystem("不是同一种资源！");
    return false;
  }
  if (quantity < 1 || current_quantity >= quantity_max) return false;

  prev_item = item;
  current_item = create;
  current_quantity += quantity;
  // An addition stretches the whole batch instead of queueing behind it. With 1.5 of 2 hours done,
  // 2 more hours make it 1.5 of 4: the bar falls from 0.75 to 0.375, and everything finishes
  // together.
  duration += hours;
  SaveBatch();
  ShowProgress(hours);
  PlayIfNear(put_audio);
  return true;
}

void Furnace::FinishItem() {
  if (!HasItem()) return;
  // Has to come before ForgetBatch, which clears the product and the quantity that are read here.
  StoreProduct();
  ForgetBatch();
  // Idle frames return before they reach ShowWorking, so the effects must be switched off here.
  ShowWorking(false);
  if (progress) Destroy(std::exchange(progress, nullptr)->Owner());
  PlayIfNear(finish_audio);
}

void Furnace::StoreProduct() {
  if (const auto storage = invDataGet()) {
    const int slot = storage->AddItem(current_item->id, current_quantity, kProductDurability,
                                      UniqueID::GenerateUniqueID(GetUID()), current_item->m_弹药);
    if (slot != InventoryData::kNoSlot) return;
  }
  Log::Info("存放失败");
  Log::Info("外放{}", current_quantity);
  // Reached when there is no storage or AddItem found no slot. The full quantity of the batch then
  // lands in the world.
  Item::Create(current_item, spawn_point->Position(), current_quantity);
}

std::shared_ptr<InventoryData> Furnace::invDataGet() {
  if (!invData) invData = InventoryData::Get(InventoryType::Storage, GetUID());
  return invData;
}

void Furnace::SaveBatch() const {
  const auto save = PlayerData::Get();
  save->SetCustomFloat(GetTimerUID(), timer);
  save->SetCustomFloat(GetDurationUID(), duration);
  save->SetCustomInt(GetQuantityUID(), current_quantity);
  save->SetCustomString(GetItemUID(), current_item->id);
}

void Furnace::ForgetBatch() {
  prev_item = current_item = nullptr;
  current_quantity = 0;
  timer = duration = 0;
  // These are the four keys that SaveBatch writes. An item key left behind would make the next
  // load resume a batch that is already finished.
  for (const std::string& key : {GetTimerUID(), GetDurationUID(), GetQuantityUID(), GetItemUID()}) {
    PlayerData::Get()->RemoveAllCustom(key);
  }
}

void Furnace::ShowProgress(float hours) {
  // A bar that exists is kept when the batch is extended. A batch of 0.1 hours or less gets none,
  // but a longer addition to it can still bring one.
  if (progress || !progress_prefab || hours <= kShortestShownBatch) return;
  progress = Instantiate(progress_prefab, Owner())->GetComponent<ActionProgress>();
  progress->manual = true;
}

void Furnace::ShowWorking(bool working) {
  SetShown(active_fx, working);
  if (animator) animator->SetBool("Active", working);
}

void Furnace::PlayIfNear(Ref<AudioClip> sound) const {
  if (select->IsNearCamera(kHearingRange)) TheAudio::SFX("furnace", sound);
}

}  // namespace Thornvale

/*
 * Regrows items over game hours and hands them out one at a time. Regrowth and taking both go
 * through SetAmount, which keeps the count, the save and the visible models in step. A take
 * started by OnUse plays the animation first and changes the count only when the busy time ends.
 */
#include "world/stations/item_provider.h"

#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_anim.h"
#include "survival/player/player_character_inventory.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kTakeSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(ItemProvider);

void ItemProvider::Describe(Type<ItemProvider>& type) {
  type.Field("item_spawn_time", &ItemProvider::item_spawn_time);
  type.Field("item_max", &ItemProvider::item_max);
  type.Field("items", &ItemProvider::items);
  type.Field("auto_take", &ItemProvider::auto_take);
  type.Field("item_models", &ItemProvider::item_models);
  type.Field("take_sound", &ItemProvider::take_sound);
  type.Field("nb_item", &ItemProvider::nb_item);
}

void ItemProvider::OnFirstFrame() {
  const auto save = PlayerData::Get();
  // A saved count replaces the one set by content, even when it is 0, so a provider that was
  // picked bare is still bare after a load.
  if (save->HasCustomInt(GetAmountUID())) nb_item = save->GetCustomInt(GetAmountUID());
  if (auto_take) GetComponent<Selectable>()->onUse.Add(this, &ItemProvider::OnUse);
  ShowItems();
}

void ItemProvider::OnFrame() {
  if (IsGamePaused()) return;
  item_progress += GameHoursThisFrame();
  if (item_progress <= item_spawn_time) return;
  // Starting again from 0 means one item per frame at most, even if the frame skips 5 game hours.
  // The clock also runs while the provider is full, so after a take the next item can come sooner
  // than `item_spawn_time`.
  item_progress = 0;
  SetAmount(std::min(nb_item + 1, item_max));
}

void ItemProvider::SetAmount(int amount) {
  nb_item = amount;
  PlayerData::Get()->SetCustomInt(GetAmountUID(), nb_item);
  ShowItems();
}

void ItemProvider::ShowItems() const {
  // With 2 items and 3 models, models 0 and 1 are shown and model 2 is hidden.
  for (int i = 0; i < std::ssize(item_models); ++i) SetShown(item_models[i], i < nb_item);
}

void ItemProvider::OnUse(Ref<PlayerCharacter> player) {
  if (!HasItem()) return;
  player->TriggerAnim(player->Animation() ? player->Animation()->take_anim : "", Position());
  player->TriggerBusy(kTakeSeconds, [provider = Ref(this), player] {
    // Checked again because half a second has passed: the provider may be gone, or another player
    // may have taken the last item.
    if (!provider || !provider->HasItem()) return;
    provider->RemoveItem();
    provider->GainItem(player);
    provider->PlayTakeSound();
  });
}

// RemoveItem can be called from outside without a HasItem check, so the count is held at 0.
void ItemProvider::RemoveItem() { SetAmount(std::max(nb_item - 1, 0)); }

void ItemProvider::GainItem(Ref<PlayerCharacter> player, int quantity) {
  if (const Ref<ItemData> item = Random::Pick(items)) player->Inventory()->GainItem(item, quantity, 1);
}

void ItemProvider::PlayTakeSound() const { TheAudio::SFX("item", take_sound); }

}  // namespace Thornvale

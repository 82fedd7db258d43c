/*
 * Runs the window of the sell box. While it is enabled, a shared flag in TheUI marks that selling
 * is under way, and the price is renewed at each physics step. The button sells through f_售卖,
 * which asks the same PlayerShop for the same sum, so the gold paid follows the price rule shown.
 */
#include "frontend/shop/sell_store_panel.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "frontend/shop/player_shop.h"
#include "survival/game/the_audio.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

ENGINE_REGISTER(SellStorePanel);

void SellStorePanel::Describe(Type<SellStorePanel>& type) {
  type.Base<StoragePanel>();
  type.Field("coinIcon", &SellStorePanel::coinIcon);
  type.Field("panel", &SellStorePanel::panel).Required();
  type.Field("m_售卖", &SellStorePanel::m_售卖).Required();
  type.Field("value", &SellStorePanel::value).Required();
  type.Field("sell_sound", &SellStorePanel::sell_sound);
}

void SellStorePanel::OnCreated() {
  StoragePanel::OnCreated();
  m_售卖->onClick.Add(this, &SellStorePanel::f_售卖);
  Instance = this;
}

void SellStorePanel::OnEnabled() {
  TheUI::m_出售 = true;
  panel->SetAnchoredPosition({0, 0});
}

void SellStorePanel::OnDisabled() { TheUI::m_出售 = false; }

void SellStorePanel::OnPhysicsStep() {
  const Ref<PlayerShop> shop = PlayerShop::Instance();
  value->text = fmt::format("售卖价格:{}", shop ? shop->f_售卖价格() : 0);
}

bool SellStorePanel::IsSellable(const InventoryItemData& entry) {
  const Ref<ItemData> item = entry.GetItem();
  // An entry without a known item counts as sellable, so a sale clears it from the box.
  return !item || item->m_允许售卖;
}

void SellStorePanel::f_售卖() {
  const Ref<PlayerShop> shop = PlayerShop::Instance();
  // The sum is taken before the slots are emptied. With sellable entries of 30 and 20 and an
  // unsellable one of 70, the player gets 50 and the last one stays.
  const int price = shop->f_售卖价格();
  PlayerData::Get()->m_金币 += price;
  if (price > 0) TheAudio::SFX(kSoundChannel, sell_sound);
  for (const int slot : shop->sellShop->items.Keys()) {
    if (IsSellable(*shop->sellShop->GetInventoryItem(slot))) shop->sellShop->SetInventoryItem(slot, nullptr);
  }
}

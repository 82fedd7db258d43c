/*
 * Arms the survivor for fight tests and reads back what is in hand. ArmSurvivor fills the saved
 * bar, while the other helpers work on the live fighter and its holster, so a fight must be
 * running before they are called.
 */
#include "kit/weapons.h"

#include "data/items/inventory_data.h"
#include "engine/prelude.h"
#include "kit/first_person.h"
#include "support/stepping.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace support {

namespace {

constexpr float kLongestSwitch = 1;  ///< Seconds.

}  // namespace

void ArmSurvivor(const std::vector<std::pair<std::string, int>>& items) {
  CreateSurvivor();
  const auto bar = PlayerSur::f_物品栏数据();
  bar->RemoveAll();
  for (const auto& [id, quantity] : items) bar->AddItem(id, quantity);
}

std::shared_ptr<Brackfell::Items::Item> Held() { return Fighter().EquippedItem.Get(); }

std::string HeldName() { return Held() ? Held()->Name() : ""; }

// Needs an item in hand, unlike HeldName, which answers bare hands with an empty string.
float Durability() { return Held()->f_当前耐久()->Float(); }

void DrawSlot(int slot) {
  Holster().SelectedSlot.SetAndForceUpdate(slot);
  StepSeconds(kLongestSwitch);
}

}  // namespace support

/*
 * Fills the bag window with one cell per slot and counts the used slots. Opening the window and
 * the static refresh both lead to f_刷新, which finds the containers on first use, removes the old
 * cells and clones the template.
 */
#include "fps/ui/bag/fps_bag.h"

#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "fps/core/items/inventory.h"
#include "fps/ui/bag/fps_bag_lattice.h"

using namespace engine;
using Brackfell::Inventory;

ENGINE_REGISTER(FPS_Bag);

void FPS_Bag::Describe(Type<FPS_Bag>& type) {
  type.Field("m_格子预制件", &FPS_Bag::m_格子预制件).Required();
  type.Field("m_背包空间", &FPS_Bag::m_背包空间).Required();
}

void FPS_Bag::f_静态刷新() {
  if (const auto window = Instance()) window->f_刷新();
}

void FPS_Bag::OnEnabled() {
  f_刷新();
  PlaySound();
}

void FPS_Bag::PlaySound() const { AudioPlayObject::Play(AssetManager::m_音效().m_确定键, Position()); }

void FPS_Bag::FindContainers() {
  inventory = Inventory::Instance();
  // The template itself stays hidden; a copy turns itself on in its own f_刷新.
  m_格子预制件->Owner()->SetActive(false);
  m_HealContainer = inventory->GetContainerWithName(Inventory::kHealsPouch);
  m_BagContainer = inventory->BagContainer();
  m_初始化 = true;
}

void FPS_Bag::f_刷新() {
  // Looked up here, since a static refresh may come before the window was ever enabled.
  if (!m_初始化) FindContainers();
  for (const auto cell : GetComponentsInChildren<FPS_BagLattice>()) {
    cell->Owner()->SetActive(false);
    Destroy(cell->Owner());
  }

  m_背包空间->Owner()->SetActive(static_cast<bool>(m_BagContainer));
  if (!m_BagContainer) return;
  int used = 0;
  for (const auto slot : m_BagContainer->Slots()) {
    // Empty slots get a cell too, so 3 items in 20 slots give 20 cells and the text 3/20.
    Instantiate(m_格子预制件, m_格子预制件->Owner()->Parent())->f_刷新(slot->Item());
    if (slot->HasItem()) ++used;
  }
  m_背包空间->text = fmt::format("{}/{}  --背包空间", used, m_BagContainer->Count());
}

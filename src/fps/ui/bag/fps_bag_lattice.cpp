/*
 * Draws one bag slot from the item it is given, or as an empty frame when there is none.
 */
#include "fps/ui/bag/fps_bag_lattice.h"

#include <utility>

#include "data/items/item_data.h"
#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fps/core/items/item.h"

using namespace engine;
using Thornvale::ItemData;

ENGINE_REGISTER(FPS_BagLattice);

void FPS_BagLattice::Describe(Type<FPS_BagLattice>& type) {
  type.Field("BG", &FPS_BagLattice::BG).Required();
  type.Field("Icon", &FPS_BagLattice::Icon).Required();
  type.Field("Number", &FPS_BagLattice::Number).Required();
  type.Field("NameText", &FPS_BagLattice::NameText).Required();
}

void FPS_BagLattice::f_刷新(std::shared_ptr<Brackfell::Items::Item> item) {
  // The bag window clones a template that is switched off, so the copy has to be turned on.
  Owner()->SetActive(true);
  itemHq = std::move(item);
  // An item without a data row is drawn like an empty slot.
  const Ref<ItemData> row = itemHq ? itemHq->getItemData() : nullptr;
  Icon->Owner()->SetActive(static_cast<bool>(row));
  NameText->Owner()->SetActive(static_cast<bool>(row));
  // Items that cannot stack show no number.
  Number->Owner()->SetActive(row && row->inventory_max > 1);
  BG->sprite = row ? row->getBG() : AssetManager::GetTier(1).m_图标;
  // Everything below reads the row and the item.
  if (!row) return;

  Icon->sprite = row->icon;
  NameText->text = row->GetName();
  Number->text = std::to_string(itemHq->CurrentStackSize());
}

// PlayerSur: dressing the model in what is equipped.

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace Thornvale;

namespace {

// A missing piece counts as not shown. Only the object's own switch is read, not those of its
// parents.
bool IsShown(SkinnedManage::Renderer piece) { return piece && piece->Owner()->IsActiveSelf(); }

void Show(SkinnedManage::Renderer piece, bool shown = true) {
  if (piece) piece->Owner()->SetActive(shown);
}

}  // namespace

void PlayerSur::f_玩家皮肤刷新() {
  AudioPlayObject::Play(AssetManager::m_音效().m_装备卸装, Position());
  StartRoutine(DressNextFrame());
}

// Hides everything first, so that dressing always starts from the same state and repeating it
// gives the same result.
void PlayerSur::原生皮肤() {
  for (const auto& [name, object] : m_皮肤字典) object->SetActive(false);
  Show(m_角色皮肤.m_上半身);
  Show(m_角色皮肤.m_下半身);
}

void PlayerSur::激活所有皮肤() {
  for (const auto& [name, object] : m_皮肤字典) object->SetActive(true);
}

// The refresh waits a frame of its own, so the model is dressed after two waits.
Routine PlayerSur::DressAtStart() {
  co_await NextFrame();
  f_玩家皮肤刷新();
}

Routine PlayerSur::DressNextFrame() {
  // The caller is still changing the equipment.
  co_await NextFrame();

  原生皮肤();
  const Inventory equipment = InventoryData::GetEquip(InventoryType::Equipment, 0);
  for (const auto& [slot, entry] : equipment->items) {
    const Ref<ItemData> item = entry->GetItem();
    if (item && item->m_装备 != SkineEnum::none) Show(m_角色皮肤.getSkinnedMeshRenderer(item->m_装备));
  }
  // Has to follow the loop, since it decides by which garments are already active.
  HideCoveredBodyParts();
  PlayerCharacterData::Get(0)->m_长袖 = IsShown(m_角色皮肤.m_长袖);
}

// The bare body has to go under clothes, and the parts hidden with it are put back singly. A
// short-sleeved shirt with jeans shows head, short-sleeve arms and feet; adding boots hides the
// feet. If both shirts are shown, the short sleeves choose the arms. Footwear without one of these
// trousers leaves the bare lower body on.
void PlayerSur::HideCoveredBodyParts() {
  const SkinnedManage& skin = m_角色皮肤;
  if (IsShown(skin.m_短袖) || IsShown(skin.m_长袖)) {
    Show(skin.m_上半身, false);
    Show(skin.m_头);
    Show(IsShown(skin.m_短袖) ? skin.m_短袖手 : skin.m_短手);
  }
  if (IsShown(skin.m_沙漠裤) || IsShown(skin.m_牛仔裤) || IsShown(skin.m_丛彩裤)) {
    Show(skin.m_下半身, false);
    Show(skin.m_脚, !IsShown(skin.m_靴子) && !IsShown(skin.m_皮鞋));
  }
}

/*
 * Gives a dropped item an icon on the shared world canvas and keeps it above the item. The icon is
 * not a child of the item, so its position, visibility and end are all handled here. In a scene
 * without that canvas there is no icon, and the later steps do nothing.
 */
#include "survival_ui/world/dropped_item_icon.h"

#include "data/items/item_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "survival/player/player_sur.h"
#include "survival_ui/world/dropped_item_icons.h"
#include "world/objects/item.h"

using namespace engine;

namespace {

constexpr Vec3 kIconOffset{0, 1, 0};  ///< Metres.

}  // namespace

ENGINE_REGISTER(L_空置掉落物);

void L_空置掉落物::OnFirstFrame() {
  const Ref<L_空置掉落物图标父物体> icons = L_空置掉落物图标父物体::Instance();
  if (!icons) return;
  icon = icons->CreateIcon(GetComponent<Thornvale::Item>()->data->icon);
  AudioPlayObject::Play(AssetManager::m_音效().m_装备卸装, PlayerSur::Pos());
  // By the next frame the item has found the ground.
  After(0, [this] {
    PlaceIcon();
    // Switched on only after it has been placed, so it is never seen where the copy was made.
    icon->Owner()->SetActive(true);
  });
}

void L_空置掉落物::OnPhysicsStep() {
  if (!icon) return;
  const Ref<PlayerSur> player = PlayerSur::Instance();
  // Without a player the icon stays visible.
  icon->SetEnabled(!player || !player->m_角色状态.m_移动中);
  if (icon->IsEnabled()) PlaceIcon();
}

void L_空置掉落物::OnDestroyed() {
  if (icon) DestroyImmediately(icon->Owner());
}

void L_空置掉落物::PlaceIcon() { icon->Owner()->SetPosition(Position() + kIconOffset); }

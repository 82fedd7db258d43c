#include "survival_ui/kit/player_panel.h"

#include "survival/player/player_character.h"
#include "survival_ui/hud/player_ui.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

Ref<PlayerUI> HudAbove(const Component& component) { return component.GetComponentInParent<PlayerUI>(); }

Ref<PlayerCharacter> PlayerOf(Ref<PlayerUI> hud) { return hud ? hud->GetPlayer() : PlayerCharacter::GetFirst(); }

int IdOf(Ref<PlayerCharacter> player) { return player ? player->player_id : 0; }

bool IsOutOfReach(const Selectable& object, Vec3 spot, Ref<PlayerCharacter> player) {
  constexpr float kLeeway = 1.2f;  // A small step back must not close what was opened at the very edge of its range.
  return player && Distance(spot, player->Position()) > object.GetUseRange(player) * kLeeway;
}

}  // namespace Thornvale

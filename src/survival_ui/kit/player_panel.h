#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

class PlayerCharacter;
class PlayerUI;
class Selectable;

/// The HUD that a component lies in, if any.
engine::Ref<PlayerUI> HudAbove(const engine::Component& component);
/// The HUD's player, or the first player where there is no HUD.
engine::Ref<PlayerCharacter> PlayerOf(engine::Ref<PlayerUI> hud);
/// 0 for no player.
int IdOf(engine::Ref<PlayerCharacter> player);
/// Whether the player has gone so far from `spot`, on the object, that a window opened there should close.
bool IsOutOfReach(const Selectable& object, engine::Vec3 spot, engine::Ref<PlayerCharacter> player);

/// Makes `Self`, a kind of `Base` panel with a `GetPlayer`, findable by its player.
template <class Self, class Base>
class PlayerPanel : public Base {
 public:
  static engine::Ref<Self> Get(int player_id = 0) {
    return panel_list.First([&](engine::Ref<Self> panel) {
      const engine::Ref<PlayerCharacter> player = panel->GetPlayer();
      return player && IdOf(player) == player_id;
    });
  }
  static const std::vector<engine::Ref<Self>>& GetAll() { return panel_list.All(); }
  /// Fades that player's panel out, if there is one.
  static void HideFor(int player_id) {
    if (const engine::Ref<Self> panel = Get(player_id)) panel->Hide(false);
  }

 protected:
  void OnCreated() override {
    Base::OnCreated();
    panel_list.Add(static_cast<Self*>(this));
  }
  void OnDestroyed() override {
    Base::OnDestroyed();
    panel_list.Remove(static_cast<Self*>(this));
  }

 private:
  static inline engine::Instances<Self> panel_list;
};

/// A `PlayerPanel` that serves the player of the HUD above it.
template <class Self, class Base>
class HudPanel : public PlayerPanel<Self, Base> {
 public:
  engine::Ref<PlayerUI> GetParentUI() const { return parent_ui; }
  engine::Ref<PlayerCharacter> GetPlayer() const { return PlayerOf(parent_ui); }
  int GetPlayerID() const { return IdOf(GetPlayer()); }

 protected:
  void OnCreated() override {
    PlayerPanel<Self, Base>::OnCreated();
    parent_ui = HudAbove(*this);
  }

 private:
  engine::Ref<PlayerUI> parent_ui;
};

}  // namespace Thornvale

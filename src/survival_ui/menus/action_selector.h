#pragma once

#include <vector>

#include "survival_ui/menus/action_menu.h"

namespace Thornvale {

class PlayerCharacter;
class Selectable;

/// The menu of a world object's actions. It stands in the world, and closes when the player walks away.
class ActionSelector : public ActionMenu {
 public:
  /// A menu that serves nobody yet is given to that player.
  static engine::Ref<ActionSelector> Get(int player_id = 0);
  static const std::vector<engine::Ref<ActionSelector>>& GetAll() { return selector_list.All(); }

  using ActionMenu::Show;
  void Show(engine::Ref<PlayerCharacter> player, engine::Ref<Selectable> object, engine::Vec3 pos);
  void Hide(bool instant = false) override;
  void OnClickAction(engine::Ref<SAction> action) override;

  engine::Ref<Selectable> GetSelectable() const { return select; }
  engine::Ref<PlayerCharacter> GetPlayer() const { return character; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void FollowGamepad();

  engine::Ref<PlayerCharacter> character;
  engine::Ref<Selectable> select;
  engine::Vec3 interact_pos{0, 0, 0};

  static inline engine::Instances<ActionSelector> selector_list;
};

}  // namespace Thornvale

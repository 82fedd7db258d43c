#pragma once

#include <vector>

#include "data/assets/attribute_type.h"
#include "survival_ui/menus/restart_menu.h"

/// Save condition: an attribute that must not be too low.
struct L_存档条件 {
  Thornvale::AttributeType m_属性类型 = Thornvale::AttributeType::None;  ///< The attribute.
  float m_存档最低标准 = 0.1f;  ///< Lowest standard for saving: a share of the attribute's maximum.

  static void Describe(engine::Type<L_存档条件>& type);
};

namespace Thornvale {

/// The menu shown while the player has paused the game, and the only place where the player saves.
class PausePanel : public RestartMenu {
 public:
  engine::Ref<engine::ui::Image> speaker_btn;  ///< Optional.
  engine::Ref<engine::ui::Sprite> speaker_on;
  engine::Ref<engine::ui::Sprite> speaker_off;
  std::vector<L_存档条件> m_存档条件;  ///< Save conditions, tested in order.

  static void Describe(engine::Type<PausePanel>& type);
  static engine::Ref<PausePanel> Instance() { return instance; }
  static engine::Ref<PausePanel> Get() { return instance; }

  void OnClickSave();
  /// Whether the game may be saved now; if not, the player is told why. It saves nothing itself.
  bool TrySave() const;
  void OnClickMusicToggle();
  /// Back to the main menu, without saving.
  void f_返回菜单();

 private:
  void OnCreated() override;
  void OnFrame() override;

  static inline engine::Ref<PausePanel> instance;
};

}  // namespace Thornvale

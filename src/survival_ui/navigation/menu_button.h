#pragma once

#include <string>
#include <vector>

#include "survival_ui/kit/ui_slot.h"

namespace Thornvale {

/// A button of a vertical menu that a gamepad steps through. The first of a group to be created runs the menu.
class MenuButton : public UISlot {
 public:
  std::string group;
  engine::Ref<engine::SceneObject> menu_arrow;  ///< The template of the mark beside the selected button.
  bool starting = false;                        ///< Selected when the menu opens.

  static void Describe(engine::Type<MenuButton>& type);
  static std::vector<engine::Ref<MenuButton>> GetGroup(const std::string& name);
  static engine::Ref<MenuButton> GetGroupStart(const std::string& name);

  void Click();
  void SetArrow(bool visible);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void CreateArrow();
  void RunMenu();

  engine::Ref<engine::SceneObject> arrow;
  float height = 0;  ///< Canvas units; the menu runs from the highest button down.
  bool is_leader = false;
  std::vector<engine::Ref<MenuButton>> group_list;
  int selection = 0;
  int start_index = 0;

  static inline engine::Instances<MenuButton> button_list;
};

}  // namespace Thornvale

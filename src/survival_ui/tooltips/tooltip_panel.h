#pragma once

#include <string>

#include "survival_ui/kit/ui_panel.h"

namespace Thornvale {

class CraftData;
class Selectable;

/// The box at the pointer that describes what the pointer rests on.
class TooltipPanel : public UIPanel {
 public:
  engine::Ref<engine::ui::Rect> box;
  engine::Ref<engine::SceneObject> icon_group;  ///< The layout with `icon`, `title` and `desc`.
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> desc;
  engine::Ref<engine::SceneObject> text_only_group;  ///< The layout with `title2` and `desc2`.
  engine::Ref<engine::ui::Text> title2;
  engine::Ref<engine::ui::Text> desc2;

  static void Describe(engine::Type<TooltipPanel>& type);
  static engine::Ref<TooltipPanel> Get() { return _instance; }

  /// Without an `object` it stays only for as long as it is set again every frame.
  void Set(engine::Ref<Selectable> object, engine::Ref<CraftData> data);
  void Set(engine::Ref<Selectable> object, const std::string& atitle, const std::string& adesc,
           engine::Ref<engine::ui::Sprite> aicon);
  void Set(engine::Ref<CraftData> data) { Set(nullptr, data); }
  void Set(const std::string& atitle, const std::string& adesc, engine::Ref<engine::ui::Sprite> aicon) {
    Set(nullptr, atitle, adesc, aicon);
  }
  void SetSize(int width, int height, int text);
  void ResetSize() { SetSize(start_width, start_height, start_text_size); }
  void Hide(bool instant = false) override;
  engine::Ref<Selectable> GetTarget() const { return target; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void TurnBoxInwards();
  void FollowPointer();

  engine::Ref<engine::ui::Rect> rect;
  engine::Ref<Selectable> target;
  int start_width = 0;
  int start_height = 0;
  int start_text_size = 0;

  static inline engine::Ref<TooltipPanel> _instance;
};

}  // namespace Thornvale

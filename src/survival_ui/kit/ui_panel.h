#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

/// A window that fades in and out. It is created hidden, and its object is switched off once it has faded out.
class UIPanel : public engine::Component {
 public:
  float display_speed = 4;  ///< Alpha a second. Near 0, showing and hiding are instant.
  engine::Event<> onShow;
  engine::Event<> onHide;
  bool visible = false;  ///< Shown or fading in. Change it through `Show` and `Hide`.

  static void Describe(engine::Type<UIPanel>& type);

  virtual void Toggle(bool instant = false);
  virtual void Show(bool instant = false);
  virtual void Hide(bool instant = false);
  virtual void AfterHide();
  /// Shows or hides with a fade, unless the panel is in that state already.
  void SetVisible(bool visi);

  bool IsVisible() const { return visible; }
  bool IsFullyVisible() const;
  bool IsFullyHidden() const;
  float GetAlpha() const;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override {}
  void OnFrame() override;
  void OnDestroyed() override {}

  engine::Ref<engine::ui::CanvasGroup> canvas_group;

 private:
  void SkipFade(bool instant);
};

}  // namespace Thornvale

#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "fps/ui/kit/ui_spring.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

class UI_CrosshairInfo;

/// Five images on a rectangle whose size a spring drives.
class UI_Crosshair : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::ui::Rect> m_RectTransform;
  engine::Ref<engine::ui::Image> m_LeftImg;
  engine::Ref<engine::ui::Image> m_RightImg;
  engine::Ref<engine::ui::Image> m_CenterImg;
  engine::Ref<engine::ui::Image> m_TopImg;
  engine::Ref<engine::ui::Image> m_BottomImg;
  float m_SpringLerpSpeed = 25;
  float m_AlphaLerpSpeed = 0.35F;  ///< Alpha a second.
  engine::Ref<engine::ui::Sprite> m_EmptySprite;

  static void Describe(engine::Type<UI_Crosshair>& type);

  /// Of the info last applied; -1 before the first.
  int CrosshairID() const { return crosshair_id; }

  virtual void UpdateInfo(const UI_CrosshairInfo& info, int id);

  /// Fades it in, or out.
  virtual void EnableCrosshair(bool enable);
  virtual void ChangeColor(engine::Color color);

  void AddSpringForce(engine::Vec2 force) { Spring().AddForce(force); }
  void AddSpringForce(const UI_SpringForce& force) { Spring().AddForce(force); }

 private:
  void OnPhysicsStep() override { Spring().OnPhysicsStep(); }
  void OnFrame() override { Spring().OnFrame(); }

  /// Made on first need, to rest at the authored size.
  UI_Spring& Spring();
  engine::Routine FadeCanvas(float alpha);

  int crosshair_id = -1;
  std::optional<UI_Spring> m_Spring;
  engine::RoutineHandle m_FadeCanvasRoutine;
};

}  // namespace Brackfell::UserInterface

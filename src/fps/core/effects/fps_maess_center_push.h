#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

/// A notice in the middle of the screen that fades along a curve, once, from its creation.
class FPS_MaessCenterPush : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Curve animationCurve;  ///< Alpha over seconds.

  static void Describe(engine::Type<FPS_MaessCenterPush>& type);

  static engine::Ref<FPS_MaessCenterPush> Instance() { return instance; }

 private:
  void OnCreated() override { instance = this; }
  void OnPhysicsStep() override;

  static inline engine::Ref<FPS_MaessCenterPush> instance;

  float floTime = 0;
};

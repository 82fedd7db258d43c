#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Canvas;
class Dropdown;
}  // namespace engine::ui

/// System settings: trades sharpness for speed in nine tiers. It has a canvas of its own, starts active, and hides
/// itself. While it is shown, time stands and the other canvases take no clicks.
class L_系统设置 : public engine::Component {
 public:
  engine::Ref<engine::ui::Dropdown> m_分辨率;  ///< Resolution: the list of tiers.

  static inline engine::Ref<L_系统设置> Instance;
  static inline engine::Vec2 m_初始分辨率;  ///< Initial resolution: the native size.
  static constexpr char ResolutionSaveKey[] = "ResolutionSaveKey";
  static inline int ResolutionSize = 0;  ///< The tier in force.

  static void Describe(engine::Type<L_系统设置>& type);

  /// Takes the native size, unless it was taken before.
  static void RememberNativeResolution();
  /// Set the resolution: stores and applies a tier, from 0 (native) to 8 (60 %).
  static void f_设置分辨率(int index);
  /// Tells the player the resolution in force, a frame later.
  static engine::Routine enumerator();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void LetOtherCanvasesTakeClicks(bool takes);
  static engine::Routine RestoreTier();

  std::vector<engine::Ref<engine::ui::Canvas>> MainUI;  ///< Every canvas of the scene.
};

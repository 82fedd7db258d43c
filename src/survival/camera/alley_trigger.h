#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

/// Alley trigger: steepens the view while the player is inside its volume.
class L_巷间触发器 : public engine::Component, public engine::TriggerListener {
 public:
  float m_俯视角度 = 40;  ///< Camera pitch, in degrees.

  static void Describe(engine::Type<L_巷间触发器>& type);

 private:
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

/// Alley trigger list: switches the triggers below it, for event bindings.
class L_巷间触发器列表 : public engine::Component {
 public:
  static void Describe(engine::Type<L_巷间触发器列表>& type);

  /// Block: leaves only that trigger active.
  void f_屏蔽(engine::Ref<L_巷间触发器> kept);
  /// Open: activates them all.
  void f_开放();

 private:
  void OnCreated() override;

  std::vector<engine::Ref<L_巷间触发器>> m_巷间触发器列表;  ///< Those that were active at the start.
};

#pragma once

#include "engine/scene/component.h"

/// Lets content react to its object's life, and offers it a few switches to bind to.
class CustomTrigger : public engine::Component {
 public:
  engine::Event<> awake;
  engine::Event<> onEnable;
  engine::Event<> onDisable;
  engine::Event<> onDestroy;

  static void Describe(engine::Type<CustomTrigger>& type);

  void ActiveToggle();
  /// Switches the object's canvas group between shown and hidden from both eye and pointer.
  void CanvasGroupToggle();
  /// Test: logs the object's name.
  void 测试();

 private:
  void OnCreated() override { awake.Invoke(); }
  void OnEnabled() override { onEnable.Invoke(); }
  void OnDisabled() override { onDisable.Invoke(); }
  void OnDestroyed() override { onDestroy.Invoke(); }
};

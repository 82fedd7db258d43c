#pragma once

namespace engine {

/// A key or named button, with its changes as the frame sees them and as physics steps do.
class ButtonState {
 public:
  struct Changes {
    bool down = false;
    bool up = false;
  };

  bool Held() const { return held; }
  const Changes& ChangesOf(bool physics_step) const { return physics_step ? in_step : in_frame; }
  bool ChangedThisFrame() const { return in_frame.down || in_frame.up; }

  void Set(bool now_held) {
    if (now_held == held) return;
    held = now_held;
    (held ? in_frame.down : in_frame.up) = true;
    (held ? awaiting_step.down : awaiting_step.up) = true;
  }

  void BeginFrame() { in_frame = {}; }

  void BeginPhysicsStep() {
    in_step = awaiting_step;
    HideFromPhysics();
  }

  void HideFromPhysics() { awaiting_step = {}; }

 private:
  bool held = false;
  Changes in_frame;
  Changes in_step;
  Changes awaiting_step;
};

}  // namespace engine

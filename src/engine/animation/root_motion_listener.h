#pragma once

namespace engine {

class Animator;

/// A component beside an `Animator` that moves the body itself. While there is one, the animator leaves the object be.
class RootMotionListener {
 public:
  virtual ~RootMotionListener() = default;

  /// At the end of each of the animator's passes; see `Animator::DeltaPosition`.
  virtual void OnRootMotion(Animator& animator) = 0;
};

}  // namespace engine

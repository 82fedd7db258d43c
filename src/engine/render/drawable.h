#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

class DrawQueue;

/// Anything that cameras show. It is drawn while it is enabled and its object is active.
class Drawable : public Component {
 public:
  /// Adds what there is to draw. Called once for every picture, and never when there is no window.
  virtual void Submit(DrawQueue& queue) = 0;

 protected:
  void OnEnabled() override { listing_.Join(*this); }
  void OnDisabled() override { listing_.Leave(); }

 private:
  Roster<Drawable> listing_;
};

}  // namespace engine

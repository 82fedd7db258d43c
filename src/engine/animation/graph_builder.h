#pragma once

#include <string>

#include "engine/animation/animation_machine.h"

namespace engine::animation {

/// Resolves the names in a machine as written. Each faulty state is reported, and plays what could be read of it.
class GraphBuilder {
 public:
  GraphBuilder(const AnimationMachine& machine, Parameters parameters);

  void AddLayer(const AnimationMachine::LayerSource& source);
  StateGraph Take() { return std::move(graph_); }

 private:
  void ReadState(const AnimationMachine::StateSource& source, Layer& layer, int index);
  Transition ReadTransition(const Node& node, const Layer& layer, int target) const;
  Motion ReadMotion(const AnimationMachine::MotionSource& source, const std::string& state);
  Motion ReadBlend(const AnimationMachine::MotionSource& source, const std::string& state);
  Motion ReadNamedClip(std::string name, const SourceLocation& location);
  Motion AddSlot(ClipSlot slot);

  const AnimationMachine& machine_;
  StateGraph graph_;
  int state_count_ = 0;
};

}  // namespace engine::animation

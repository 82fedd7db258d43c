#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_machine.h"
#include "engine/animation/channel.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace engine::animation {

/// What each channel had before it was first animated, by the channel's text.
using RestPose = std::map<std::string, Vec4>;

/// A machine's clips tied to the objects of one figure. It mixes the clips into a pose, layer by layer, and writes it.
class Rig {
 public:
  /// Notes in `rest` the values of the channels that it does not hold yet.
  Rig(SceneObject& root, const AnimationMachine& machine, const ClipsByName& overrides, RestPose& rest);

  const ClipSlot& Slot(int slot) const { return slots_[slot].use; }

  /// Starts again from the rest pose.
  void Clear();
  /// Adds a clip to the layer being mixed. A layer's weights come to at most 1.
  void Mix(int slot, double time, float weight);
  /// Lays what has been mixed over the pose so far.
  void ApplyLayer(const Layer& layer, float weight);
  void Write() const;

 private:
  struct Target {
    Channel::Kind kind = Channel::Kind::kRotation;
    Ref<SceneObject> object;
    Ref<Component> component;
    float* field = nullptr;  ///< Good while `component` is.
    Vec4 rest;
    Vec4 neutral;  ///< The value that leaves it at rest.
    Vec4 value;
    Vec4 mixed;
    float mixed_weight = 0;
    std::vector<bool> in_layer;
  };

  struct BoundSlot {
    ClipSlot use;
    std::vector<int> targets;  ///< Track by track; `kNoIndex` where the figure lacks the object.
  };

  int AddTarget(const Channel& channel, SceneObject& root, const AnimationMachine& machine, RestPose& rest);
  static bool FindField(const Channel& channel, Target& target);
  static Vec4 Current(const Target& target);
  static void Override(Target& target, float weight);
  static void Add(Target& target, float weight);

  std::vector<Target> targets_;
  std::vector<BoundSlot> slots_;
};

}  // namespace engine::animation

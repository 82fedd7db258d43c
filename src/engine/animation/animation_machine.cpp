/*
 * Reads a machine from content and turns it into the graph that animators play. The field tables
 * fill plain source structs; `OnLoaded` then passes these to a `GraphBuilder`, with the parameters
 * declared first, because conditions, speeds and weights refer to them by index. The states at the
 * top level become layer 0, ahead of those under "layers". A machine without states keeps an empty
 * graph and serves as a library, which others search through `FindClip`.
 */
#include "engine/animation/animation_machine.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/graph_builder.h"
#include "engine/animation/state_hook.h"
#include "engine/content/reader.h"

namespace engine {

using animation::ParameterKind;

ENGINE_REGISTER(AnimationMachine);

// The node is kept in each case, because `GraphBuilder::ReadMotion` tells a name, a blend and an
// omitted value apart by it. A map without "by" is a clip written in place. With "by", the other
// entries become children in written order, and `ReadBlend` counts on that order to pair them with
// their points.
void ReadContent(const Node& node, AnimationMachine::MotionSource& motion) {
  motion = {.node = node};
  if (!node.IsMap()) return;
  if (!node.Find("by")) return ReadValue(node, motion.clip);
  for (const auto& [point, child] : node.Entries()) {
    if (point.Text() != "by") ReadContent(child, motion.children.emplace_back());
  }
}

void AnimationMachine::StateSource::Describe(Type<StateSource>& type) {
  type.Field("play", &StateSource::play);
  type.Field("speed", &StateSource::speed);
  type.Field("to", &StateSource::to);
  type.Field("then", &StateSource::then);
  type.Field("when", &StateSource::when);
  type.Field("fade", &StateSource::fade);
  type.Field("restart", &StateSource::restart);
  type.Field("final", &StateSource::is_final);
  type.Field("hooks", &StateSource::hooks);
}

void AnimationMachine::LayerSource::Describe(Type<LayerSource>& type) {
  type.Field("states", &LayerSource::states).Required();
  type.Field("mask", &LayerSource::mask);
  type.Field("weight", &LayerSource::weight);
  type.Field("additive", &LayerSource::additive);
}

void AnimationMachine::Describe(Type<AnimationMachine>& type) {
  type.Folder("animations");
  type.Field("bools", &AnimationMachine::bools_);
  type.Field("triggers", &AnimationMachine::triggers_);
  type.Field("ints", &AnimationMachine::ints_);
  type.Field("floats", &AnimationMachine::floats_);
  type.Field("clips", &AnimationMachine::clips_);
  type.Field("include", &AnimationMachine::include_);
  type.Field("states", &AnimationMachine::states_);
  type.Field("layers", &AnimationMachine::layers_);
  type.Field("optional", &AnimationMachine::optional_);
  type.Field("poses", &AnimationMachine::poses_);
}

Ref<AnimationClip> AnimationMachine::FindClip(const std::string& name) const {
  // Breadth first, and each machine once, so that machines that include each other do no harm.
  std::vector<const AnimationMachine*> machines{this};
  // By index, since `push_back` may move the storage. If A includes B and C, and B includes D, the
  // order is A, B, C, D, so a name that both C and D have gives the clip of C.
  for (size_t i = 0; i < machines.size(); ++i) {
    if (const auto found = machines[i]->clips_.find(name); found != machines[i]->clips_.end()) return found->second;
    for (const Ref<AnimationMachine> included : machines[i]->include_) {
      if (included && std::ranges::count(machines, included.Get()) == 0) machines.push_back(included.Get());
    }
  }
  return nullptr;
}

bool AnimationMachine::IsOptional(const std::string& object) const { return std::ranges::count(optional_, object) > 0; }

void AnimationMachine::OnLoaded() {
  if (states_.empty()) {
    if (!layers_.empty()) throw ContentError(Location(), "a machine with layers needs states of its own");
    return;
  }
  animation::GraphBuilder builder(*this, DeclaredParameters());
  // The base layer has index 0 and takes no mask or weight from content. `Animator` draws root
  // motion from this layer alone.
  builder.AddLayer({.states = states_});
  for (const LayerSource& layer : layers_) builder.AddLayer(layer);
  // Assigned last, so an exception on the way here leaves the graph as it was.
  graph_ = builder.Take();
}

// The four kinds share one set of names: "Speed" under both ints and floats is an error. A
// parameter's place in the list is its index in conditions and in the animator's values. All
// values are floats, so a bool or a trigger is 0 when unset.
animation::Parameters AnimationMachine::DeclaredParameters() const {
  animation::Parameters parameters;
  const auto declare = [&](const std::string& name, ParameterKind kind, float initial) {
    if (animation::FindParameter(parameters, name) != animation::kNoIndex) {
      throw ContentError(Location(), fmt::format("the parameter '{}' is declared twice", name));
    }
    parameters.push_back({name, kind, initial});
  };
  for (const std::string& name : bools_) declare(name, ParameterKind::kBool, 0);
  for (const std::string& name : triggers_) declare(name, ParameterKind::kTrigger, 0);
  for (const auto& [name, initial] : ints_) declare(name, ParameterKind::kInt, static_cast<float>(initial));
  for (const auto& [name, initial] : floats_) declare(name, ParameterKind::kFloat, initial);
  return parameters;
}

}  // namespace engine

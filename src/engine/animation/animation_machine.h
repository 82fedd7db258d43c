#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/state_graph.h"
#include "engine/content/asset.h"
#include "engine/core/ordered_map.h"

namespace engine {

/// Clips by the names that a machine's states use for them.
using ClipsByName = std::map<std::string, Ref<AnimationClip>>;

/// A layered state machine over clips, or just a library of clips. docs/engine/animation.md gives the format.
class AnimationMachine : public Asset {
 public:
  /// What a state plays, as written.
  struct MotionSource {
    Node node;
    Ref<AnimationClip> clip;             ///< When written in place.
    std::vector<MotionSource> children;  ///< Of a blend, in the order of its points.
  };

  /// A state as written.
  struct StateSource {
    static void Describe(Type<StateSource>& type);

    MotionSource play;
    Node speed;
    Node to;
    Node then;
    Node when;
    float fade = 0.15F;
    bool restart = true;
    bool is_final = false;
    std::vector<Ref<StateHook>> hooks;
  };

  /// A layer as written.
  struct LayerSource {
    static void Describe(Type<LayerSource>& type);

    OrderedMap<std::string, StateSource> states;
    std::vector<std::string> mask;
    Node weight;
    bool additive = false;
  };

  static void Describe(Type<AnimationMachine>& type);

  /// Has no layers when the machine is a library, or faulty.
  const animation::StateGraph& Graph() const { return graph_; }
  /// One of its own clips, or else of the machines that it includes.
  Ref<AnimationClip> FindClip(const std::string& name) const;
  /// Whether a figure may lack the object of that name.
  bool IsOptional(const std::string& object) const;

 private:
  void OnLoaded() override;
  animation::Parameters DeclaredParameters() const;

  std::vector<std::string> bools_;
  std::vector<std::string> triggers_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  ClipsByName clips_;
  std::vector<Ref<AnimationMachine>> include_;
  OrderedMap<std::string, StateSource> states_;
  std::vector<LayerSource> layers_;
  std::vector<std::string> optional_;
  Node poses_;  ///< Only a place for YAML anchors.

  animation::StateGraph graph_;
};

void ReadContent(const Node& node, AnimationMachine::MotionSource& motion);

}  // namespace engine

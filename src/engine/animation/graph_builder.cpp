/*
 * Resolves the names in written layers to indices in a `StateGraph`. `AddLayer` runs once a layer,
 * the base layer first, and sends each state through `ReadState`, which reads its motion, speed
 * and transitions. `ReadMotion` and `ReadBlend` call each other for nested blends, and each use of
 * a clip ends as an entry in the graph's slots. `Take` moves the graph out, so it comes last.
 */
#include "engine/animation/graph_builder.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/blend.h"
#include "engine/animation/words.h"

namespace engine::animation {
namespace {

constexpr std::string_view kMirroredSuffix = " mirrored";

// Searches one layer only, so a transition cannot lead into another layer.
int RequireState(const Layer& layer, const Node& name) {
  const auto found = std::ranges::find(layer.states, Name(name.Text()), &State::name);
  if (found == layer.states.end()) name.Fail(fmt::format("this layer has no state '{}'", name.Text()));
  return static_cast<int>(found - layer.states.begin());
}

}  // namespace

GraphBuilder::GraphBuilder(const AnimationMachine& machine, Parameters parameters)
    : machine_(machine), graph_{.parameters = std::move(parameters)} {}

void GraphBuilder::AddLayer(const AnimationMachine::LayerSource& source) {
  // `LayerPlayer` and `Run::Rewind` take the first state without asking, so an empty layer must
  // not get through.
  if (source.states.empty()) throw ContentError(machine_.Location(), "a layer needs a state");
  Layer layer{.index = static_cast<int>(graph_.layers.size()),
              .mask = source.mask,
              .weight = Amount(source.weight, graph_.parameters),
              .additive = source.additive};
  // All states are created before any is read, so that a transition can name a state written
  // further down. Ids run on across layers from 1: after a layer of two states, the next one
  // starts at 3.
  for (const auto& [name, state] : source.states) {
    layer.states.push_back({.name = name,
                            .id = ++state_count_,
                            .fade = state.fade,
                            .restarts = state.restart,
                            .is_final = state.is_final,
                            .hooks = state.hooks});
  }
  int index = 0;
  for (const auto& entry : source.states) {
    try {
      // The index moves on before the call, so a state that throws does not shift those after it.
      // What was read before the throw stays in the layer.
      ReadState(entry.second, layer, index++);
    } catch (const ContentError& error) {
      Log::Error("{}", error.what());
    }
  }
  graph_.layers.push_back(std::move(layer));
}

// The motion comes first, so that a fault in a transition still leaves the state something to
// play. `when` describes ways into this state and goes to the layer's list for any state; `to`
// describes ways out. Both lists keep the written order, and the first match wins.
void GraphBuilder::ReadState(const AnimationMachine::StateSource& source, Layer& layer, int index) {
  State& state = layer.states[index];
  state.motion = ReadMotion(source.play, std::string(state.name.Text()));
  state.speed = Amount(source.speed, graph_.parameters);
  if (!source.then.IsNull()) state.successor = RequireState(layer, source.then);
  for (const Node& way : OneOrMany(source.when)) layer.from_any_state.push_back(ReadTransition(way, layer, index));
  for (const auto& [target, ways] : source.to.Entries()) {
    // YAML takes an unquoted "!Move" for a tag and leaves the value empty. An empty condition
    // holds at any time, so the transition would fire at once.
    if (ways.IsNull()) target.Fail("this transition needs a condition; quote one that begins with '!'");
    for (const Node& way : OneOrMany(ways)) {
      state.transitions.push_back(ReadTransition(way, layer, RequireState(layer, target)));
    }
  }
}

Transition GraphBuilder::ReadTransition(const Node& node, const Layer& layer, int target) const {
  // The target's own fade applies unless the transition gives one. Without "if" the condition
  // holds from the start, so a lone "after" makes a transition that depends on time only.
  Transition transition{.target = target, .fade = layer.states[target].fade};
  if (!node.IsMap()) {
    transition.condition = Condition(node, graph_.parameters);
    return transition;
  }
  for (const auto& [key, value] : node.Entries()) {
    if (key.Text() == "if") {
      transition.condition = Condition(value, graph_.parameters);
    } else if (key.Text() == "after") {
      transition.after = value.AsFloat();
    } else if (key.Text() == "fade") {
      transition.fade = value.AsFloat();
    } else {
      key.Fail("a transition has only 'if', 'after' and 'fade'");
    }
  }
  return transition;
}

Motion GraphBuilder::ReadMotion(const AnimationMachine::MotionSource& source, const std::string& state) {
  // Asked before `IsMap`, since a clip written in place is a map as well. A state that names
  // nothing plays the clip of its own name.
  if (source.clip) return AddSlot({state, source.clip});
  if (source.node.IsNull()) return ReadNamedClip(state, machine_.Location());
  if (source.node.IsMap()) return ReadBlend(source, state);
  return ReadNamedClip(source.node.Text(), source.node.Location());
}

Motion GraphBuilder::ReadBlend(const AnimationMachine::MotionSource& source, const std::string& state) {
  // The upper limit matches the fixed array in `LayerPlayer::Gather`. Having children also proves
  // that "by" exists, which the lookup below relies on.
  if (source.children.empty() || source.children.size() > kMaxBlendPoints) {
    source.node.Fail(fmt::format("a blend has from 1 to {} points", kMaxBlendPoints));
  }
  Motion blend;
  const Node& by = *source.node.Find("by");
  const std::span<const Node> axes = OneOrMany(by);
  if (axes.empty() || axes.size() > blend.parameters.size()) by.Fail("a blend goes by one or two parameters");
  for (size_t axis = 0; axis < axes.size(); ++axis) {
    blend.parameters[axis] = RequireParameter(graph_.parameters, axes[axis].Text(), axes[axis]);
  }
  for (const Node::Entry& entry : source.node.Entries()) {
    if (entry.key.Text() == "by") continue;
    const std::vector<std::string_view> numbers = SplitTrimmed(entry.key.Text(), " ");
    if (numbers.size() != axes.size()) entry.key.Fail("a blend's point has one number for each parameter");
    // With one parameter, y is 0 for each point: keys "0" and "2" give (0, 0) and (2, 0). With
    // two, "0 1" gives (0, 1). `points` and `children` must stay parallel.
    blend.points.emplace_back(NumberIn(numbers[0], entry.key), axes.size() > 1 ? NumberIn(numbers[1], entry.key) : 0);
  }
  // A clip written in place in a blend has no name by which to override it.
  for (const auto& child : source.children) blend.children.push_back(ReadMotion(child, child.clip ? "" : state));
  return blend;
}

Motion GraphBuilder::ReadNamedClip(std::string name, const SourceLocation& location) {
  // Gives a motion without a slot, so the state runs but moves nothing.
  if (name == "none") return {};
  const bool mirrored = name.ends_with(kMirroredSuffix);
  // "Walk mirrored" finds the clip "Walk" and sets the flag; the slot keeps the plain name "Walk".
  if (mirrored) name.resize(name.size() - kMirroredSuffix.size());
  const Ref<AnimationClip> clip = machine_.FindClip(name);
  if (!clip) throw ContentError(location, fmt::format("the machine has no clip '{}'", name));
  return AddSlot({std::move(name), clip, mirrored});
}

Motion GraphBuilder::AddSlot(ClipSlot slot) {
  graph_.slots.push_back(std::move(slot));
  return {.slot = static_cast<int>(graph_.slots.size()) - 1};
}

}  // namespace engine::animation

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/state_hook.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimationMachine;
class RootMotionListener;

/// Runs a state machine on the objects below it. Disabling it freezes it. Parameters can be set at any time, also
/// before it is created; names that the machine lacks are ignored, and read as 0.
class Animator : public Component {
 public:
  /// Replacements for a machine's clips, by the names that it has for them.
  using ClipOverrides = std::map<std::string, Ref<AnimationClip>>;

  float speed = 1;
  bool unscaled_time = false;
  bool apply_root_motion = false;  ///< Moves the object, unless a `RootMotionListener` sits beside the animator.

  static void Describe(Type<Animator>& type);
  /// The frame's animation pass.
  static void UpdateAll();

  Animator();
  ~Animator() override;

  Ref<AnimationMachine> Machine() const { return machine_; }
  /// Starts afresh with another machine, or other clips.
  void SetMachine(Ref<AnimationMachine> machine, ClipOverrides overrides = {});

  void SetBool(Name name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(Name name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(Name name, float value);
  /// Moves the parameter towards `value`, most of the way in `damp_time` seconds.
  void SetFloat(Name name, float value, float damp_time, float delta_time);
  /// The trigger stays set until a transition uses it.
  void SetTrigger(Name name) { SetFloat(name, 1); }
  void ResetTrigger(Name name) { SetFloat(name, 0); }
  bool GetBool(Name name) { return GetFloat(name) != 0; }
  int GetInteger(Name name) { return RoundToInt(GetFloat(name)); }
  float GetFloat(Name name);

  /// Cuts to a state and shows it at once. An unknown state is ignored.
  void Play(Name state, int layer = 0, float normalized_time = 0);
  /// Returns to the first states and the initial parameters, and shows that at once.
  void Restart();
  /// The state that the layer plays or is fading into.
  StateInfo CurrentState(int layer = 0);

  /// The object of that name at any depth below the animator, or empty.
  Ref<SceneObject> Bone(std::string_view name) const;

  /// The root motion of the last pass, in world space.
  Vec3 DeltaPosition() const { return delta_position_; }
  Quat DeltaRotation() const { return delta_rotation_; }
  /// `DeltaPosition` a second; zero when no time passed.
  Vec3 Velocity() const { return velocity_; }

 private:
  struct Run;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Binds the machine on first use. Null without one.
  Run* Running();
  float* FindValue(Name name);
  void BuildSkeletons() const;
  void Update();
  void TakeRootMotion(Vec4 motion, float seconds);
  void MoveRoot();
  void SendNotices();

  Ref<AnimationMachine> machine_;
  ClipOverrides overrides_;
  /// Described, so that a clone made in mid-stride does not take that stride for its rest.
  std::map<std::string, Vec4> rest_pose_;

  std::unique_ptr<Run> run_;
  std::vector<Ref<RootMotionListener>> root_listeners_;
  Vec3 delta_position_;
  Quat delta_rotation_;
  Vec3 velocity_;
  bool listed_ = false;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/animation/track.h"
#include "engine/content/asset.h"
#include "engine/core/argument.h"

namespace engine {

/// A piece of motion: keyed channels, events and root motion. docs/engine/animation.md gives the format.
class AnimationClip : public Asset {
 public:
  /// A message that the clip sends to its animator's object on passing `time`.
  struct Cue {
    float time = 0;
    Name method;
    Literal literal;
    Ref<Asset> asset;  ///< The argument instead of `literal`, when set.
  };

  static void Describe(Type<AnimationClip>& type);

  /// In seconds.
  float Length() const { return length_; }
  bool Loops() const { return loop_; }
  const std::vector<animation::Track>& Tracks() const { return tracks_; }
  const std::vector<Cue>& Cues() const { return cues_; }

  /// Where in the clip, 0..1, a normalised time that may run past 1 lies.
  float Phase(double time) const;
  /// The root motion between two normalised times: metres in x, y, z and degrees of yaw in w.
  Vec4 RootMotion(double from, double to) const;

 private:
  void OnLoaded() override;
  void ReadKeys();
  void ReadWaves();
  void ReadCues();
  /// Calls `use(track, value)` for each channel of a pose or list of poses.
  template <class Use>
  void ForEachValue(const Node& poses, const Use& use);
  animation::Track& TrackOf(const animation::Channel& channel);
  Vec4 RootMotionAt(float phase) const;

  float length_ = 1;
  bool loop_ = false;
  bool linear_ = false;
  bool stride_ = false;
  Vec3 velocity_;
  Node pose_;
  Node keys_;
  Node waves_;
  Node events_;

  std::vector<animation::Track> tracks_;
  std::vector<animation::Track> root_tracks_;
  std::vector<Cue> cues_;
};

}  // namespace engine

/*
 * Turns a clip's content into tracks and a sorted list of events, and works out the root's motion
 * between two times. `OnLoaded` takes the described fields and adds held values, keys, waves and
 * events in turn, then finishes the tracks. Travel and turn channels go to tracks of their own,
 * which `RootMotion` samples; the others are handed out by `Tracks`. Times are fractions of the
 * clip, and its length in seconds comes in separately.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/words.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

using animation::Channel;
using animation::OneOrMany;
using animation::Track;

constexpr std::string_view kBothSides = "Both";
constexpr float kHalfCycle = 0.5F;

float ReadTime(const Node& node) {
  const float time = node.AsFloat();
  // Put as a negation so that NaN, which fails every comparison, is refused too.
  if (!(time >= 0 && time <= 1)) node.Fail("a time is a fraction of the clip, from 0 to 1");
  return time;
}

Vec3 MirrorImage(const Channel& channel, Vec3 value) { return channel.Mirror(Vec4(value, 0)); }

/// Calls `use(channel, value)` once, or for a name that starts with "Both" once for each side.
template <class Use>
void ForEachSide(const Node& name, const Node& value_node, const Use& use) {
  // "BothArm" is read as "RightArm": the value goes to that channel as written and to the mirrored
  // channel as its mirror image.
  const bool both = name.Text().starts_with(kBothSides);
  const Channel channel =
      Channel::Parse(both ? Node::Scalar("Right" + name.Text().substr(kBothSides.size()), name.Location()) : name);
  const Vec3 value = channel.ReadValue(value_node);
  use(channel, value);
  if (both) use(channel.Mirrored(), MirrorImage(channel, value));
}

Literal ReadLiteral(const Node& node) {
  const std::string& text = node.Text();
  if (text == "true" || text == "false") return node.AsBool();
  // Any other character makes it text, so "1e5" stays a string, while "3" becomes an integer and
  // "3.0" a float.
  if (text.empty() || text.find_first_not_of("-.0123456789") != std::string::npos) return text;
  if (text.find('.') == std::string::npos) return node.AsInt();
  return node.AsFloat();
}

/// Reads `{sound: path}`, the one kind of asset that a clip passes on.
Ref<Asset> ReadSound(const Node& node) {
  if (node.Entries().size() != 1 || !node.Find("sound")) node.Fail("a sound is given as {sound: path}");
  return Read<Ref<AudioClip>>(*node.Find("sound"));
}

}  // namespace

ENGINE_REGISTER(AnimationClip);

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Folder("animations");
  type.Field("length", &AnimationClip::length_);
  type.Field("loop", &AnimationClip::loop_);
  type.Field("linear", &AnimationClip::linear_);
  type.Field("stride", &AnimationClip::stride_);
  type.Field("velocity", &AnimationClip::velocity_);
  type.Field("pose", &AnimationClip::pose_);
  type.Field("keys", &AnimationClip::keys_);
  type.Field("waves", &AnimationClip::waves_);
  type.Field("events", &AnimationClip::events_);
}

float AnimationClip::Phase(double time) const {
  // In a loop 2.25 gives 0.25 and exactly 1 gives 0; otherwise times past the end stay at 1.
  return static_cast<float>(loop_ ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
}

Vec4 AnimationClip::RootMotion(double from, double to) const {
  // Whole cycles are counted apart because the phase drops back at each wrap. From 0.75 to 1.25 at
  // a steady 2 m a cycle: 2 * 1 + 0.5 - 1.5 = 1 m.
  const float cycles = loop_ ? static_cast<float>(std::floor(to) - std::floor(from)) : 0;
  return RootMotionAt(1) * cycles + RootMotionAt(Phase(to)) - RootMotionAt(Phase(from));
}

Vec4 AnimationClip::RootMotionAt(float phase) const {
  Vec4 motion(velocity_ * (length_ * phase), 0);
  for (const Track& track : root_tracks_) {
    const Vec4 value = track.Sample(phase);
    // A turn has a single number, in x, which belongs in w as yaw.
    motion += track.GetChannel().kind == Channel::Kind::kTurn ? Vec4(0, 0, 0, value.x) : value;
  }
  return motion;
}

template <class Use>
void AnimationClip::ForEachValue(const Node& poses, const Use& use) {
  for (const Node& pose : OneOrMany(poses)) {
    if (pose.IsList()) {
      ForEachValue(pose, use);
      continue;
    }
    for (const auto& [name, value] : pose.Entries()) ForEachSide(name, value, use);
  }
}

void AnimationClip::OnLoaded() {
  if (!(length_ > 0)) {
    // The length is made usable before the error leaves, so the object does not keep a zero,
    // negative or NaN length.
    length_ = 1;
    throw ContentError(Location(), "a clip's length must be above 0");
  }
  // A stride fills its second half from its first, and loops even if `loop` is not set.
  loop_ = loop_ || stride_;
  ForEachValue(pose_, [&](const Channel& channel, Vec3 value) { TrackOf(channel).SetHeld(value); });
  ReadKeys();
  ReadWaves();
  ReadCues();
  for (Track& track : tracks_) track.Finish(length_, loop_, linear_);
  for (Track& track : root_tracks_) track.Finish(length_, loop_, linear_);
}

void AnimationClip::ReadKeys() {
  // Returns to the pose wait until all other keys are read, so that they also reach tracks which a
  // later key creates. Root tracks take no part.
  std::vector<float> returns;
  for (const auto& [time_node, poses] : keys_.Entries()) {
    const float time = ReadTime(time_node);
    if (stride_ && time >= kHalfCycle) time_node.Fail("a stride is keyed only below .5");
    if (poses.IsScalar() && poses.Text() == "pose") {
      returns.push_back(time);
      continue;
    }
    ForEachValue(poses, [&](const Channel& channel, Vec3 value) {
      TrackOf(channel).SetKey(time, value);
      // The other side does the same half a cycle later: a key at 0.2 is mirrored at 0.7. This is
      // why keys from 0.5 on are refused.
      if (stride_) TrackOf(channel.Mirrored()).SetKey(time + kHalfCycle, MirrorImage(channel, value));
    });
  }
  for (const float time : returns) {
    for (Track& track : tracks_) track.KeyHeld(time);
  }
}

void AnimationClip::ReadWaves() {
  for (const auto& [name, node] : waves_.Entries()) {
    const std::span<const Node> items = OneOrMany(node);
    if (items.empty() || items.size() > 3) node.Fail("a wave is [amplitude, phase, cycles]");
    // Phase and cycles may be left out and are then 0 and 1.
    const float phase = items.size() > 1 ? items[1].AsFloat() : 0;
    const float cycles = items.size() > 2 ? items[2].AsFloat() : 1;
    ForEachSide(name, items[0], [&](const Channel& channel, Vec3 amplitude) {
      TrackOf(channel).AddWave({amplitude, phase, cycles});
    });
  }
}

void AnimationClip::ReadCues() {
  for (const auto& [time, node] : events_.Entries()) {
    const std::span<const Node> items = OneOrMany(node);
    if (items.empty() || items.size() > 2) node.Fail("an event is Method or [Method, argument]");
    Cue cue{ReadTime(time), items[0].Text()};
    const auto has_method = [&](const TypeInfo* type) { return type->FindMethod(cue.method) != nullptr; };
    // A clip does not know which object will play it, so any registered type with the method will
    // do. A miss is only reported, and the event is kept.
    if (std::ranges::none_of(TypeInfo::Registered(), has_method)) {
      Content::Report(node.Location(), fmt::format("no component has a method '{}'", cue.method.Text()));
    }
    if (items.size() == 2 && items[1].IsMap()) cue.asset = ReadSound(items[1]);
    if (items.size() == 2 && !items[1].IsMap()) cue.literal = ReadLiteral(items[1]);
    cues_.push_back(std::move(cue));
  }
  // Stable, so that events at the same time keep the order in which they were written.
  std::ranges::stable_sort(cues_, {}, &Cue::time);
}

Track& AnimationClip::TrackOf(const Channel& channel) {
  const bool is_root = channel.kind == Channel::Kind::kTravel || channel.kind == Channel::Kind::kTurn;
  std::vector<Track>& tracks = is_root ? root_tracks_ : tracks_;
  const auto found =
      std::ranges::find_if(tracks, [&](const Track& track) { return track.GetChannel().text == channel.text; });
  // Adding a track may move the others in memory, so use the returned reference before the next
  // call.
  return found != tracks.end() ? *found : tracks.emplace_back(channel);
}

}  // namespace engine

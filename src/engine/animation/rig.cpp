/*
 * Binds the tracks of a machine's clips to shared targets, one for each channel, and blends values
 * into them. A pass calls `Clear`, then for each layer `Mix` for its clips and `ApplyLayer`, and
 * at last `Write`. `Mix` gathers weighted sums in a target's `mixed`; `ApplyLayer` folds them into
 * `value` and empties them for the next layer. Rotations, positions and scales are held relative
 * to the rest pose, which `Write` puts back in, while a field is held as its plain value.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace engine::animation {
namespace {

using Kind = Channel::Kind;

Quat ToQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
Vec4 ToVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

Ref<SceneObject> FindObject(SceneObject& root, const std::string& name) {
  return name == "self" ? Ref(&root) : root.FindDescendant(name);
}

// An empty mask covers the whole figure. Otherwise one named object at or above this one is
// enough, and a name that is not found covers nothing.
bool IsInMask(const SceneObject& object, const Layer& layer, SceneObject& root) {
  return layer.mask.empty() || std::ranges::any_of(layer.mask, [&](const std::string& name) {
           const Ref<SceneObject> top = FindObject(root, name);
           return top && object.IsWithin(top);
         });
}

// Mistakes are reported here but do not stop the rig from being built. An override without a clip
// has no location of its own, so the machine's stands in.
void CheckNames(SceneObject& root, const AnimationMachine& machine, const ClipsByName& overrides) {
  for (const auto& [name, clip] : overrides) {
    if (std::ranges::count(machine.Graph().slots, name, &ClipSlot::name) > 0) continue;
    Content::Report(clip ? clip->Location() : machine.Location(),
                    fmt::format("the machine '{}' plays no clip '{}' to override", machine.GetName(), name));
  }
  for (const Layer& layer : machine.Graph().layers) {
    for (const std::string& name : layer.mask) {
      if (FindObject(root, name) || machine.IsOptional(name)) continue;
      Content::Report(machine.Location(), fmt::format("'{}' has no object '{}' to mask", root.GetName(), name));
    }
  }
}

}  // namespace

Rig::Rig(SceneObject& root, const AnimationMachine& machine, const ClipsByName& overrides, RestPose& rest) {
  CheckNames(root, machine, overrides);
  std::unordered_map<std::string, int> indices;
  for (const ClipSlot& authored : machine.Graph().slots) {
    BoundSlot& slot = slots_.emplace_back(BoundSlot{authored});
    const auto replaced = overrides.find(authored.name);
    // An override that names no clip leaves the authored one in place.
    if (replaced != overrides.end() && replaced->second) slot.use.clip = replaced->second;

    for (const Track& track : slot.use.clip->Tracks()) {
      // The track itself keeps its authored channel, so `Mix` has to mirror the sampled values to
      // suit the target chosen here.
      const Channel channel = authored.mirrored ? track.GetChannel().Mirrored() : track.GetChannel();
      // Slots that drive the same channel share a target, so that their weights add up in one
      // place. A channel that could not be bound is remembered as `kNoIndex` too, and so is
      // reported once for the rig and not for each clip.
      const auto [entry, is_new] = indices.try_emplace(channel.text);
      if (is_new) entry->second = AddTarget(channel, root, machine, rest);
      // Pushed even when it is `kNoIndex`, because `Mix` pairs these entries with the clip's
      // tracks by position.
      slot.targets.push_back(entry->second);
    }
  }
}

int Rig::AddTarget(const Channel& channel, SceneObject& root, const AnimationMachine& machine, RestPose& rest) {
  Target target{.kind = channel.kind, .object = FindObject(root, channel.object)};
  if (!target.object || (channel.kind == Kind::kField && !FindField(channel, target))) {
    if (!machine.IsOptional(channel.object)) {
      Content::Report(channel.location, fmt::format("'{}' has no '{}' to animate", root.GetName(), channel.text));
    }
    return kNoIndex;
  }
  // A value already noted wins over the current one. A rig built again in the middle of an
  // animation thus does not take the pose of that moment for the rest. For a field, `Current`
  // reads through the pointer that `FindField` has set above.
  target.rest = rest.try_emplace(channel.text, Current(target)).first->second;
  if (channel.kind == Kind::kRotation) target.neutral = ToVec4(kIdentity);
  if (channel.kind == Kind::kScale) target.neutral = Vec4(kOne, 0);
  // A field's values are absolute, so what leaves it at rest is the rest value itself.
  if (channel.kind == Kind::kField) target.neutral = target.rest;
  target.value = target.neutral;
  for (const Layer& layer : machine.Graph().layers) target.in_layer.push_back(IsInMask(*target.object, layer, root));
  targets_.push_back(std::move(target));
  return static_cast<int>(targets_.size()) - 1;
}

bool Rig::FindField(const Channel& channel, Target& target) {
  for (const Ref<Component> component : target.object->GetComponents<Component>()) {
    const TypeInfo& type = component->GetType();
    if (type.ShortName() != channel.component) continue;
    const FieldValue found = type.FindField(InstanceOf(*component), channel.field);
    // The first component of the named type decides: if it lacks the field, or the field is no
    // float, later components are not tried.
    if (!found || found.field->type->kind != ValueType::Kind::kFloat) return false;
    target.component = component;
    target.field = static_cast<float*>(found.value);
    return true;
  }
  return false;
}

Vec4 Rig::Current(const Target& target) {
  if (target.kind == Kind::kRotation) return ToVec4(target.object->LocalRotation());
  if (target.kind == Kind::kPosition) return {target.object->LocalPosition(), 0};
  if (target.kind == Kind::kScale) return {target.object->LocalScale(), 0};
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): root motion is no track of a rig, so this is a found field.
  return {*target.field, 0, 0, 0};
}

void Rig::Clear() {
  for (Target& target : targets_) target.value = target.neutral;
}

void Rig::Mix(int slot_index, double time, float weight) {
  const BoundSlot& slot = slots_[slot_index];
  const AnimationClip& clip = *slot.use.clip;
  const float phase = clip.Phase(time);
  for (size_t i = 0; i < slot.targets.size(); ++i) {
    if (slot.targets[i] == kNoIndex) continue;
    Target& target = targets_[slot.targets[i]];
    const Track& track = clip.Tracks()[i];
    Vec4 value = track.Sample(phase);
    if (slot.use.mirrored) value = track.GetChannel().Mirror(value);
    // A quaternion and its negative are one rotation; only those on the same side add up to what lies between them.
    if (target.kind == Kind::kRotation && glm::dot(value, target.mixed) < 0) value = -value;
    // This is a sum and not an average; `Override` makes up for weights that come to less than 1.
    target.mixed += value * weight;
    target.mixed_weight += weight;
  }
}

void Rig::ApplyLayer(const Layer& layer, float weight) {
  for (Target& target : targets_) {
    // A target that no clip of this layer has moved keeps what the layers beneath gave it.
    if (target.mixed_weight == 0) continue;
    // A target outside the mask is still emptied below, or its sum would leak into the next layer.
    if (target.in_layer[layer.index]) (layer.additive ? Add : Override)(target, weight);
    target.mixed = Vec4();
    target.mixed_weight = 0;
  }
}

void Rig::Override(Target& target, float weight) {
  const bool is_rotation = target.kind == Kind::kRotation;
  if (is_rotation && glm::dot(target.mixed, target.value) < 0) target.mixed = -target.mixed;
  // `mixed` already carries the clips' weights, so only the layer's weight is applied to it. With
  // a value of 2 and one clip giving 6 at weight 0.5, `mixed` is 3; a layer weight of 0.5 then
  // gives 2 * 0.75 + 3 * 0.5 = 3, a quarter of the way from 2 to 6.
  target.value = target.value * (1 - target.mixed_weight * weight) + target.mixed * weight;
  // A weighted sum of unit quaternions is in general shorter than 1, and so no rotation yet.
  if (is_rotation) target.value = glm::normalize(target.value);
}

void Rig::Add(Target& target, float weight) {
  // The layer is first laid over the neutral value, which scales its change by the weights, and
  // what lay beneath is then put back. Scales add up as well: 2 beneath and 1.5 from the layer at
  // full weight give 1.5 + 2 - 1 = 2.5.
  const Vec4 beneath = std::exchange(target.value, target.neutral);
  Override(target, weight);
  if (target.kind == Kind::kRotation) {
    target.value = ToVec4(ToQuat(beneath) * ToQuat(target.value));
  } else {
    target.value += beneath - target.neutral;
  }
}

void Rig::Write() const {
  for (const Target& target : targets_) {
    SceneObject* object = target.object.Get();
    // Objects were found when the rig was built and may have gone since. In the same way a field
    // is written only while its component is there, as the pointer leads into it.
    if (!object) continue;
    if (target.kind == Kind::kRotation) {
      object->SetLocalRotation(ToQuat(target.rest) * ToQuat(target.value));
    } else if (target.kind == Kind::kPosition) {
      object->SetLocalPosition(target.rest + target.value);
    } else if (target.kind == Kind::kScale) {
      object->SetLocalScale(target.rest * target.value);
    } else if (target.component) {
      *target.field = target.value.x;
    }
  }
}

}  // namespace engine::animation

/*
 * Turns the written name of a channel into what it drives, reads its values and finds its mirror
 * image. `Parse` settles the kind from the dotted parts, and the kind then decides how `ReadValue`
 * expands a lone number and which signs `Mirror` flips. `Mirrored` changes names only, so values
 * need `Mirror` as well.
 */
#include "engine/animation/channel.h"

#include "engine/animation/words.h"
#include "engine/content/reader.h"

namespace engine::animation {
namespace {

// Swaps the first match only, and looks for "Left" first: "LeftHand" gives "RightHand", while
// "Hips" comes back unchanged.
std::string OtherSide(std::string name) {
  constexpr std::string_view kLeftWord = "Left";
  constexpr std::string_view kRightWord = "Right";
  if (const size_t at = name.find(kLeftWord); at != std::string::npos) {
    return name.replace(at, kLeftWord.size(), kRightWord);
  }
  if (const size_t at = name.find(kRightWord); at != std::string::npos) {
    return name.replace(at, kRightWord.size(), kLeftWord);
  }
  return name;
}

}  // namespace

Channel Channel::Parse(const Node& name) {
  const std::vector<std::string_view> parts = SplitTrimmed(name.Text(), ".");
  Channel channel{.text = name.Text(), .object = std::string(parts[0]), .location = name.Location()};
  // The two whole words are tested first, since a single part otherwise means the rotation of an
  // object by that name.
  if (channel.text == "travel") {
    channel.kind = Kind::kTravel;
  } else if (channel.text == "turn") {
    channel.kind = Kind::kTurn;
  } else if (parts.size() == 2 && parts[1] == "position") {
    channel.kind = Kind::kPosition;
  } else if (parts.size() == 2 && parts[1] == "scale") {
    channel.kind = Kind::kScale;
  } else if (parts.size() == 3) {
    channel.kind = Kind::kField;
    channel.component = parts[1];
    channel.field = parts[2];
  } else if (parts.size() != 1) {
    name.Fail("a channel is Object, Object.position, Object.scale or Object.Component.field");
  }
  return channel;
}

Channel Channel::Mirrored() const {
  Channel mirrored = *this;
  mirrored.object = OtherSide(object);
  mirrored.text.replace(0, object.size(), mirrored.object);
  return mirrored;
}

// Mirrors across the plane x = 0. An offset flips x, while a rotation keeps x and flips y and z,
// which holds for angles and quaternions alike. A turn has its angle in x, so the last line serves
// it too.
Vec4 Channel::Mirror(Vec4 value) const {
  if (kind == Kind::kRotation) return {value.x, -value.y, -value.z, value.w};
  if (kind == Kind::kScale || kind == Kind::kField) return value;
  return {-value.x, value.y, value.z, value.w};
}

Vec3 Channel::ReadValue(const Node& node) const {
  switch (kind) {
    case Kind::kField:
    case Kind::kTurn: return {node.AsFloat(), 0, 0};
    // A lone number stands for the kind's main axis: a rotation about the right, a height, or a
    // way forward. "Hips.position" with 0.9 is 0.9 up.
    case Kind::kRotation: return node.IsScalar() ? kRight * node.AsFloat() : Read<Vec3>(node);
    case Kind::kPosition: return node.IsScalar() ? kUp * node.AsFloat() : Read<Vec3>(node);
    case Kind::kTravel: return node.IsScalar() ? kForward * node.AsFloat() : Read<Vec3>(node);
    case Kind::kScale: break;
  }
  return Read<Vec3>(node);
}

}  // namespace engine::animation

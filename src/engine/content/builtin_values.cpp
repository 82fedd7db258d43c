/*
 * Turns content nodes into vectors, colours, layer masks, curves and other basic values. The
 * `ReadContent` overloads choose by the shape of the node, so that one type can have a short and a
 * long form. Malformed input fails at a node, which ties the message to the place in the content.
 */
#include "engine/reflect/builtin_values.h"

#include "engine/content/content_files.h"
#include "engine/content/node_editing.h"
#include "engine/content/reader.h"
#include "engine/core/layers.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

namespace engine {
namespace {

constexpr std::string_view kPaletteFile = "models/palette.yaml";

template <class Vector>
Vector ReadVector(const Node& node) {
  // A single number fills all components: 2 read as a `Vec3` is (2, 2, 2).
  if (node.IsScalar()) return Vector(node.AsFloat());
  if (!node.IsList() || std::ssize(node.Items()) != Vector::length()) {
    node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = node.Items()[i].AsFloat();
  return vector;
}

// Text that starts with '#' skips the palette. Any other is looked up there first and, if it has
// no entry, parsed as it stands. An entry is not looked up again, so one palette name cannot stand
// for another.
Color ReadNamedColor(const Node& node) {
  Node written = node;
  if (!node.Text().starts_with('#') && ContentFiles::Exists(kPaletteFile)) {
    const Node colors = Member(ContentFiles::Read(kPaletteFile), "colors");
    if (const Node* entry = colors.Find(node.Text())) written = *entry;
  }
  const std::optional<Color> color = Color::Parse(written.Text());
  // Fails at `written`, so a bad palette entry is reported in the palette and not where its name
  // was used.
  if (!color) written.Fail(fmt::format("unknown colour '{}'", written.Text()));
  return *color;
}

LayerMask ReadLayers(const Node& node) {
  LayerMask mask;
  for (const Node& item : node.Items()) {
    const int layer = item.AsInt();
    if (layer < 0 || layer >= kLayerCount) item.Fail("a layer lies in 0..31");
    // Layers are united, so their order and repetition do not matter, and an empty list leaves the
    // mask as it was constructed.
    mask = mask | LayerMask::Of(layer);
  }
  return mask;
}

/// The long form of a curve.
struct AuthoredCurve {
  std::vector<std::vector<float>> keys;
  bool smooth = false;
  bool loop = false;

  static void Describe(Type<AuthoredCurve>& type) {
    type.Field("keys", &AuthoredCurve::keys).Required();
    type.Field("smooth", &AuthoredCurve::smooth);
    type.Field("loop", &AuthoredCurve::loop);
  }
};

}  // namespace

void ReadContent(const Node& node, Vec2& value) { value = ReadVector<Vec2>(node); }
void ReadContent(const Node& node, Vec3& value) { value = ReadVector<Vec3>(node); }
void ReadContent(const Node& node, Vec4& value) { value = ReadVector<Vec4>(node); }
void ReadContent(const Node& node, Name& value) { value = node.IsNull() ? Name() : Name(node.Text()); }
void ReadContent(const Node& node, Node& value) { value = node; }

// A single number is an angle about the y axis: 90 reads as (0, 90, 0).
void ReadContent(const Node& node, Quat& value) {
  value = Euler(node.IsScalar() ? Vec3(0, node.AsFloat(), 0) : ReadVector<Vec3>(node));
}

void ReadContent(const Node& node, Color& value) {
  if (!node.IsList()) {
    value = ReadNamedColor(node);
  } else if (node.Items().size() == 2) {
    // A pair is a colour and its opacity, as in [red, 0.5]. The length alone decides, so two
    // numbers are not taken as channels.
    value = ReadNamedColor(node.Items()[0]).WithAlpha(node.Items()[1].AsFloat());
  } else {
    // Three channels get the alpha 1. Any length but four then fails in `ReadVector`.
    const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
    value = {channels.r, channels.g, channels.b, channels.a};
  }
}

void ReadContent(const Node& node, LayerMask& value) {
  if (node.IsScalar() && (node.Text() == "all" || node.Text() == "none")) {
    value = node.Text() == "all" ? kAllLayers : LayerMask();
  } else if (node.IsMap() && node.Entries().size() == 1 && node.Find("except")) {
    // The exception is turned round: `except: [3]` gives all layers but 3.
    value = ~ReadLayers(*node.Find("except"));
  } else {
    value = ReadLayers(node);
  }
}

// Accepts a number for a constant, a bare list of keys, or a mapping with `keys`, `smooth` and
// `loop`.
void ReadContent(const Node& node, Curve& value) {
  if (node.IsScalar()) {
    value = Curve::Constant(node.AsFloat());
    return;
  }
  // A bare list is wrapped as `keys`, so both forms take one path and the list gets the defaults,
  // neither smooth nor looping.
  const auto authored = Read<AuthoredCurve>(node.IsMap() ? node : WithMember({}, "keys", node));
  // The first key decides for all: after [0, 1], a key of four numbers is an error, and so is the
  // reverse. An empty list counts as having no slopes.
  const bool has_slopes = !authored.keys.empty() && authored.keys.front().size() == 4;
  std::vector<Curve::Key> keys;
  for (const std::vector<float>& key : authored.keys) {
    if (key.size() != (has_slopes ? 4U : 2U))
      node.Fail("every key is [time, value], or every key has its two slopes too");
    keys.push_back(has_slopes ? Curve::Key{key[0], key[1], key[2], key[3]} : Curve::Key{key[0], key[1]});
  }
  // Written slopes already fix the shape, so `smooth` matters only without them; `loop` applies
  // either way.
  if (has_slopes) {
    value = Curve(std::move(keys), authored.loop);
  } else {
    value =
        authored.smooth ? Curve::Smooth(std::move(keys), authored.loop) : Curve::Linear(std::move(keys), authored.loop);
  }
}

}  // namespace engine

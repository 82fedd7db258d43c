#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Model;

enum class Shape {
  kBox,
  kWedge,
  kRoof,
  kCylinder,
  kCone,
  kSphere,
  kDome,
  kBlob,
  kTorus,
  kLathe,
  kExtrude,
  kLimb,
  kLeaf,
  kSheet,
  kModel,
};

/// A colour as a model names it: a palette entry or a literal, made lighter or darker.
struct Paint {
  std::string name;
  Color base;
  float lightness = 1;
};

/// One way of multiplying a solid.
struct Copies {
  enum class Kind { kRow, kRing, kMirror };

  Kind kind = Kind::kRow;
  int count = 2;
  Vec3 step{0};       ///< Between the copies of a row.
  int axis = 1;       ///< That a ring goes round, or that a mirror reverses.
  float degrees = 0;  ///< Between the copies of a ring.
};

/// One line of a model. docs/engine/models.md explains each option.
struct Solid {
  Shape shape = Shape::kBox;
  std::vector<Vec3> measures;  ///< The size, or the points of an outline or a path.
  Ref<Model> model;

  std::optional<int> sides;
  std::optional<int> rings;
  int detail = 1;
  float bevel = 0;
  float depth = 0.1f;
  float arc = 360;
  float flat = 1;
  float fold = 0;
  std::vector<float> radii{0.05f};

  Vec2 taper{1};
  Vec2 lean{0};
  std::optional<int> axis;
  Vec3 scale{1};
  float rough = 0;
  int seed = 0;
  Vec3 turn{0};
  Vec3 position{0};
  bool stands = false;  ///< `position` is the middle of the underside.
  Vec3 jitter{0};       ///< Metres, degrees and share of the size.
  std::vector<Copies> copies;

  std::optional<Paint> color;
  std::optional<Paint> ends;
  bool open_bottom = false;  ///< Its bottom end is left out, being hidden.
  bool open_top = false;
  std::optional<Paint> fade;
  std::optional<Paint> top;
  std::vector<std::pair<std::string, Paint>> swaps;
  float vary = 0.03f;
  float tone = 0;
  std::optional<float> glow;
  std::optional<int> slot;
  std::string bone;
};

/// A pivot of a jointed figure. It has no rotation at rest.
struct Joint {
  std::string name;
  int parent = -1;   ///< Index of an earlier joint, or -1.
  Vec3 position{0};  ///< At rest, in the model's space.
};

/// Whether a triangle is one of two back to back, which make a face that is seen from both sides.
enum class Side { kOnly, kFront, kBack };

/// A triangle of a model, clockwise from outside.
struct Facet {  // NOLINT(bugprone-reserved-identifier): __i0 is the compiler's, in the arrays' implicit copy.
  Vec3 corners[3];
  Color colors[3];
  float glow = 0;
  int slot = 0;
  int joint = -1;  ///< Index into the model's joints, or -1.
  Side side = Side::kOnly;

  Vec3 Normal() const { return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
};

}  // namespace engine

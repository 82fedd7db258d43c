#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/model/solid.h"

namespace engine {

/// Reads the lines of one model in order, remembering what `with` lines set.
class SolidParser {
 public:
  /// The line's solid, or nothing for a `with` line. Throws an Error that says what is wrong with it.
  std::optional<Solid> Parse(std::string_view line);

 private:
  std::string shared_options_;
};

/// Appends the line's joint, and its mirror image if it asks for one. Throws an Error for a bad line.
void ParseJoint(std::string_view line, std::vector<Joint>& joints);

/// The index of the joint with this name. Throws an Error if there is none.
int JointIndex(const std::vector<Joint>& joints, std::string_view name);

/// The name of the same joint on the other side of the body.
std::string MirroredName(std::string name);

}  // namespace engine

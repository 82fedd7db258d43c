#pragma once

#include <string_view>
#include <vector>

#include "engine/core/name.h"

namespace engine {
class Node;
}

namespace engine::animation {

enum class ParameterKind { kBool, kTrigger, kInt, kFloat };

/// One input of a state machine. Every kind is held as a float; bools and triggers are 0 or 1.
struct Parameter {
  Name name;
  ParameterKind kind = ParameterKind::kFloat;
  float initial = 0;
};

using Parameters = std::vector<Parameter>;

inline constexpr int kNoIndex = -1;

/// The parameter's index, or `kNoIndex`.
int FindParameter(const Parameters& parameters, Name name);
/// The parameter's index; an unknown name is a content error at `where`.
int RequireParameter(const Parameters& parameters, std::string_view name, const Node& where);

/// A number that content gives either outright or as a parameter's name.
class Amount {
 public:
  Amount() = default;
  Amount(const Node& node, const Parameters& parameters);

  float Of(const std::vector<float>& values) const { return parameter_ == kNoIndex ? constant_ : values[parameter_]; }

 private:
  int parameter_ = kNoIndex;
  float constant_ = 1;
};

}  // namespace engine::animation

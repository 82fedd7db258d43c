/*
 * Parses a written test once into alternatives of comparisons, so that `Match` works with
 * parameter indices and function pointers alone. The text is split at "||" first and at "&&"
 * within each part, so "&&" binds tighter. `Match` answers the alternative itself, from which the
 * caller learns which triggers were used.
 */
#include "engine/animation/condition.h"

#include <algorithm>
#include <functional>

#include "engine/animation/words.h"

namespace engine::animation {
namespace {

template <class Relation>
bool Holds(float value, float operand) {
  return Relation()(value, operand);
}

struct Operator {
  std::string_view sign;
  bool (*holds)(float, float);
};

/// Longer signs first, so that "<=" is not taken for "<".
constexpr Operator kOperators[] = {
    {"==", Holds<std::equal_to<>>},      {"!=", Holds<std::not_equal_to<>>}, {"<=", Holds<std::less_equal<>>},
    {">=", Holds<std::greater_equal<>>}, {"<", Holds<std::less<>>},          {">", Holds<std::greater<>>},
};

// "Speed >= 0.5" splits at the sign into a parameter and an operand. "!Move" means Move == 0; it
// is tested after the signs, so "!=" is already dealt with.
Condition::Comparison ReadComparison(std::string_view text, const Node& where, const Parameters& parameters) {
  for (const auto& [sign, holds] : kOperators) {
    const size_t at = text.find(sign);
    if (at == std::string_view::npos) continue;
    const int parameter = RequireParameter(parameters, Trimmed(text.substr(0, at)), where);
    return {parameter, holds, NumberIn(text.substr(at + sign.size()), where)};
  }
  if (text.starts_with('!')) {
    return {RequireParameter(parameters, Trimmed(text.substr(1)), where), Holds<std::equal_to<>>};
  }
  const int parameter = RequireParameter(parameters, text, where);
  // Only a trigger named on its own counts as used. "!Jump" or "Jump == 1" reads it without using
  // it up.
  return {parameter, Holds<std::not_equal_to<>>, 0, parameters[parameter].kind == ParameterKind::kTrigger};
}

}  // namespace

Condition::Condition(const Node& node, const Parameters& parameters) {
  if (node.IsNull()) return;
  // Removes the empty alternative that a condition starts with. It holds for any values, so left
  // in place it would make the whole condition hold.
  alternatives_.clear();
  for (const std::string_view alternative : SplitTrimmed(node.Text(), "||")) {
    Alternative& comparisons = alternatives_.emplace_back();
    for (const std::string_view text : SplitTrimmed(alternative, "&&")) {
      comparisons.push_back(ReadComparison(text, node, parameters));
    }
  }
}

const Condition::Alternative* Condition::Match(const std::vector<float>& values) const {
  const auto holds = [&](const Comparison& test) { return test.holds(values[test.parameter], test.operand); };
  for (const Alternative& alternative : alternatives_) {
    if (std::ranges::all_of(alternative, holds)) return &alternative;
  }
  return nullptr;
}

}  // namespace engine::animation

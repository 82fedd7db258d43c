/*
 * Wraps a stored literal as a method's argument and words the error for a wrong type.
 */
#include "engine/core/argument.h"

#include "engine/core/log.h"

namespace engine {

Argument::Argument(const Literal& literal) {
  if (std::holds_alternative<std::monostate>(literal)) return;
  // The result points into `literal`, which must therefore outlive it.
  std::visit([this](const auto& value) { *this = Argument(value); }, literal);
}

void Argument::ThrowMismatch(const std::type_info& wanted) const {
  throw Error(
      fmt::format("a method that takes {} was given {}", NameOfType(wanted), type_ ? NameOfType(*type_) : "nothing"));
}

}  // namespace engine

/*
 * Ties a raw pointer to its deleter in one untyped owner.
 */
#include "engine/reflect/value_type_of.h"

namespace engine::detail {

std::shared_ptr<void> ShareUntyped(void* value, void (*destroy)(void*)) { return {value, destroy}; }

}  // namespace engine::detail

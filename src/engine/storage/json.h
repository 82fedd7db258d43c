#pragma once

#include <string>

#include "engine/reflect/value_type.h"

namespace engine {

/// A described value as JSON, which `Content::Parse` reads back. Throws an `Error` for what is not plain data.
std::string ToJson(const ValueType& type, const void* value);

}  // namespace engine

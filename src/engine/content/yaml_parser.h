#pragma once

#include <string_view>

#include "engine/reflect/node.h"

namespace engine {

/// The first document of the text. Throws a `ContentError` when it is malformed or repeats a key.
Node ParseYaml(std::string_view text, Name source);

}  // namespace engine

#pragma once

namespace engine {

/// Enough of "engine/reflect/type.h" for a header to declare its `Describe`.
template <class T>
class Type;

}  // namespace engine

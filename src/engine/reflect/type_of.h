#pragma once

namespace engine {

class TypeInfo;
template <class T>
class Type;

/// The description of class `T`, made by its `Describe` at the first call; defined in type.h.
template <class T>
const TypeInfo& TypeOf();

}  // namespace engine

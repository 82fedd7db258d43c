#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Answers "is this object a T?" for a class or an interface, asking C++ only once for each class of object.
class TypeFilter {
 public:
  template <class T>
  static const TypeFilter& Of() {
    static const TypeFilter filter(typeid(T),
                                   [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    return filter;
  }

  const std::type_info& WantedType() const { return *wanted_; }
  bool Accepts(const Object& object) const { return test_(object); }
  /// The quick form, for a caller that knows the `TypeInfo::Index` of the object's class.
  bool Accepts(const Object& object, size_t class_index) const {
    if (class_index >= answers_.size()) answers_.resize(class_index + 1, Answer::kUnknown);
    Answer& answer = answers_[class_index];
    if (answer == Answer::kUnknown) answer = test_(object) ? Answer::kYes : Answer::kNo;
    return answer == Answer::kYes;
  }

 private:
  enum class Answer : uint8_t { kUnknown, kYes, kNo };

  TypeFilter(const std::type_info& wanted, bool (*test)(const Object&)) : wanted_(&wanted), test_(test) {}

  const std::type_info* wanted_;
  bool (*test_)(const Object&);
  mutable std::vector<Answer> answers_;
};

}  // namespace engine

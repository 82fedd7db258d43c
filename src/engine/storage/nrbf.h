#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace engine {

/// Graphs of described records in the MS-NRBF binary format; see docs/engine/storage.md. Failures throw `Error`.
class Nrbf {
 public:
  template <class Record>
  static std::string Write(const Record& root) {
    return Write(ValueTypeOf<Record>(), &root);
  }
  static std::string Write(const ValueType& type, const void* root);

  /// Never null. It builds only the classes that `Record` can hold, whatever the stream names.
  template <class Record>
  static std::shared_ptr<Record> Read(std::string_view bytes) {
    return std::static_pointer_cast<Record>(Read(ValueTypeOf<Record>(), bytes));
  }
  static std::shared_ptr<void> Read(const ValueType& type, std::string_view bytes);
};

}  // namespace engine

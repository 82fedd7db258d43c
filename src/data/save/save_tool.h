#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace Thornvale {

/// Whole records as files of the data folder. It tells the player of any failure itself, and ignores an invalid name.
class SaveTool {
 public:
  static bool IsValidFilename(const std::string& name);
  static bool DoesFileExist(const std::string& name);
  static void DeleteFile(const std::string& name);
  /// The names of the files that end so.
  static std::vector<std::string> GetAllSave(const std::string& extension);

  /// Whether the player is told that a file could not be read.
  enum class OnFailure { kWarn, kKeepQuiet };

  /// Null if the file is missing or cannot be read as a `Record`.
  template <class Record>
  static std::shared_ptr<Record> LoadFile(const std::string& name, OnFailure on_failure = OnFailure::kWarn) {
    return std::static_pointer_cast<Record>(Load(name, engine::ValueTypeOf<Record>(), on_failure));
  }

  /// Whether it was written. If not, the earlier file stands.
  template <class Record>
  static bool SaveFile(const std::string& name, const Record& record) {
    return Save(name, engine::ValueTypeOf<Record>(), &record);
  }

  /// Keeps a copy of the file as `name`.old, or .old2 and so on beside earlier ones. Answers whether it did.
  static bool KeepCopy(const std::string& name);

 private:
  static std::shared_ptr<void> Load(const std::string& name, const engine::ValueType& type, OnFailure on_failure);
  static bool Save(const std::string& name, const engine::ValueType& type, const void* record);
};

}  // namespace Thornvale

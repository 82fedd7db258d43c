#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/node.h"

namespace engine {

template <class T>
class Type;

/// Shared, mutable data that is loaded from a content file, or written in place of a reference, and found by `Content`.
class Asset : public Object {
 public:
  /// The file's name without folder and ending; empty for an asset that was written in place or made at run time.
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The full path of the file that the asset came from.
  const std::string& File() const { return file_; }
  const SourceLocation& Location() const { return location_; }

 private:
  friend class AssetStore;

  /// Validates and completes the authored values. Runs once, when this asset and all that it refers to have been read,
  /// and outside cycles after their own `OnLoaded`. An `Error` thrown here is reported at the asset's location.
  virtual void OnLoaded() {}

  std::string name_;
  std::string file_;
  SourceLocation location_;
};

}  // namespace engine

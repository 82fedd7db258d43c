#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Thornvale {

class UniqueID;

/// Base of a component that keeps state in the save under the uid of its object. Without a uid every key is empty,
/// and the save ignores it.
class SavedComponent : public engine::Component {
 public:
  engine::Ref<UniqueID> unique_id;  ///< The sibling, if there is one.

  std::string GetUID() const;
  bool HasUID() const;
  /// The uid, "_" and the tag.
  std::string GetSubUID(std::string_view tag) const;

 protected:
  void OnCreated() override;
  void OnDestroyed() override {}

  /// Destroys the object if the save marks it as gone, and answers whether it did.
  bool DestroyIfRemoved();
};

}  // namespace Thornvale

#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/node.h"

// Works `extends`, `params`, `with` and `copies` out of content, so that only plain values are left to read.
namespace engine {

/// An object as authored, with everything it extends merged in.
struct Blueprint {
  Node fields;  ///< A mapping: name, pose and so on, and `components`.
  std::vector<Blueprint> children;
  std::vector<Name> files;  ///< The files whose root this object is; a `$Name` written there is looked up from here.
};

/// A template or scene file, composed once. Its bases are templates.
const Blueprint& ComposeObjectFile(std::string_view folder, std::string_view name);
Blueprint ComposeObject(const Node& node);

/// An asset's mapping with its bases, which lie in the same folder, merged in.
Node ComposeAssetFile(std::string_view folder, std::string_view name);
Node ComposeAsset(std::string_view folder, const Node& node);

}  // namespace engine

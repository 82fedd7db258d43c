#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/node.h"
#include "frontend/configuration/bate_info.h"

/// What the configuration's address serves: the text of one asset file, such as resources/GameInfoAsset.yaml.
class ConfigurationBundle {
 public:
  /// An address with no scheme names a file of the content.
  static std::string UrlOf(const std::string& address);
  /// Nothing when the bytes are no asset file, as with an error page.
  static std::optional<ConfigurationBundle> Open(std::string_view bytes);

  /// Null unless the asset is a `GameInfoAsset` that holds one.
  std::shared_ptr<BateInfo> LoadConfiguration() const;

 private:
  explicit ConfigurationBundle(engine::Node file) : asset(std::move(file)) {}

  engine::Node asset;
};

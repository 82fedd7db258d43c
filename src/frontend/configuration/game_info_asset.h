#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "frontend/configuration/bate_info.h"

/// The asset in which the configuration is authored and travels.
class GameInfoAsset : public engine::Asset {
 public:
  std::shared_ptr<BateInfo> bateInfo;
  static inline engine::Ref<GameInfoAsset> infoAsset;  ///< When set, takes the place of the build's own copy.

  static void Describe(engine::Type<GameInfoAsset>& type);

  /// The build's own copy, which may differ from the configuration in force; see `CDN`.
  static engine::Ref<GameInfoAsset> Instance();
  /// For authors: stamps the configuration with today's date.
  void test();
};

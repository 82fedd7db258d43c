#pragma once

#include <string>

#include "data/tools/asset_single_get.h"

/// What the build says to the advertising service and to the start-up log.
class AdSettings : public AssetSingleGet<AdSettings> {
 public:
  std::string AD_APP_ID;
  std::string AD_APP_KEY;
  std::string REWARD_VIDEO_AD_PLACEMENT_ID;
  std::string log_endpoint;  ///< Scheme and host. While it is empty, nothing is sent.

  static void Describe(engine::Type<AdSettings>& type);
};

/*
 * Registers the settings asset and ties its four text fields to the names under which content sets
 * them.
 */
#include "frontend/ads/ad_settings.h"

ENGINE_REGISTER(AdSettings);

void AdSettings::Describe(engine::Type<AdSettings>& type) {
  type.Field("AD_APP_ID", &AdSettings::AD_APP_ID);
  type.Field("AD_APP_KEY", &AdSettings::AD_APP_KEY);
  type.Field("REWARD_VIDEO_AD_PLACEMENT_ID", &AdSettings::REWARD_VIDEO_AD_PLACEMENT_ID);
  type.Field("log_endpoint", &AdSettings::log_endpoint);
}

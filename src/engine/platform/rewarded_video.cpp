/*
 * Owns the one installed service; installing another destroys the one before, and pointers got
 * from `Installed` end with it.
 */
#include "engine/platform/rewarded_video.h"

namespace engine {
namespace {

std::unique_ptr<RewardedVideoService> installed;

}  // namespace

RewardedVideoService* RewardedVideoService::Installed() { return installed.get(); }
void RewardedVideoService::Install(std::unique_ptr<RewardedVideoService> service) { installed = std::move(service); }

}  // namespace engine

/*
 * Chooses between the configuration taken over and the build's own copy; the result may be null.
 */
#include "frontend/configuration/cdn.h"

#include "data/settings/asset_manager.h"
#include "frontend/configuration/game_info_asset.h"

std::shared_ptr<BateInfo> CDN::bate() {
  if (bateInfo || started_in_menu) return bateInfo;
  const engine::Ref<GameInfoAsset> own_copy = AssetManager::Instance()->m_游戏版本信息;
  return own_copy ? own_copy->bateInfo : nullptr;
}

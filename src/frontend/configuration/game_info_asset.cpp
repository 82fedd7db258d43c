/*
 * Describes the asset around the configuration, picks the copy to hand out and stamps its date.
 */
#include "frontend/configuration/game_info_asset.h"

#include "data/settings/asset_manager.h"
#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(GameInfoAsset);

void GameInfoAsset::Describe(Type<GameInfoAsset>& type) { type.Field("bateInfo", &GameInfoAsset::bateInfo).Required(); }

Ref<GameInfoAsset> GameInfoAsset::Instance() {
  return infoAsset ? infoAsset : AssetManager::Instance()->m_游戏版本信息;
}

void GameInfoAsset::test() {
  const DateTime today = Time::Date();
  // Month and day get no leading zero, so March the fifth ends in "/3/5".
  bateInfo->m_更新日期 = fmt::format("{}/{}/{}", today.Year(), today.Month(), today.Day());
}

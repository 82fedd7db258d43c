/*
 * Tells the engine the fields of a scene's information and of a site by name. None is marked as
 * required, unlike the information and the site in FPS_Scene itself.
 */
#include "scenes/combat/fps_scene_asset.h"

#include "engine/reflect/type.h"

using namespace engine;

ENGINE_REGISTER(FPS_SceneAsset);

void FPS_SceneInfo::Describe(Type<FPS_SceneInfo>& type) {
  type.Field("m_类型", &FPS_SceneInfo::m_类型);
  type.Field("sceneName", &FPS_SceneInfo::sceneName);
  type.Field("m_目标", &FPS_SceneInfo::m_目标);
  type.Field("m_事件", &FPS_SceneInfo::m_事件);
}

void FPS_SceneAsset::Describe(Type<FPS_SceneAsset>& type) {
  type.Field("m_信息", &FPS_SceneAsset::m_信息);
  type.Field("m_限制移动", &FPS_SceneAsset::m_限制移动);
  type.Field("m_开启灯光", &FPS_SceneAsset::m_开启灯光);
  type.Field("m_产生敌方", &FPS_SceneAsset::m_产生敌方);
}

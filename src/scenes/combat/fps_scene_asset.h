#pragma once

#include <string>

#include "engine/content/asset.h"

/// The kinds of combat scene.
enum class SceneType {
  未设置 = 0,     ///< Unset.
  遭遇战 = 10,    ///< Encounter: the waves of the chosen field event.
  歼灭战 = 20,    ///< Annihilation; it has no rules of its own.
  探索场景 = 30,  ///< Exploration mission.
  竞技场 = 40,    ///< Arena.
};
ENGINE_ENUM(SceneType, 未设置, 遭遇战, 歼灭战, 探索场景, 竞技场);

/// What a combat scene is, in words for the player.
struct FPS_SceneInfo {
  SceneType m_类型 = SceneType::未设置;  ///< Kind.
  std::string sceneName;
  std::string m_目标;  ///< Objective.
  std::string m_事件;  ///< Event: what has happened there.

  static void Describe(engine::Type<FPS_SceneInfo>& type);
};

/// A site where a fight takes place.
class FPS_SceneAsset : public engine::Asset {
 public:
  FPS_SceneInfo m_信息;     ///< Information.
  bool m_限制移动 = false;  ///< Restrict movement; a note for authors that no rule reads.
  bool m_开启灯光 = false;  ///< Lights on: the player carries a lamp.
  bool m_产生敌方 = true;   ///< Spawn enemies, in an arena or on an exploration.

  static void Describe(engine::Type<FPS_SceneAsset>& type);
};

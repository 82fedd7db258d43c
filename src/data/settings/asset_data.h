#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace Thornvale {

/// The templates and the music that every survival scene shares.
class AssetData : public engine::Asset {
 public:
  engine::Ref<engine::SceneObject> ui_canvas;
  engine::Ref<engine::SceneObject> ui_canvas_mobile;
  engine::Ref<engine::SceneObject> audio_manager;
  engine::Ref<engine::SceneObject> action_selector;
  engine::Ref<engine::SceneObject> action_progress;
  engine::Ref<engine::SceneObject> item_take_fx;
  engine::Ref<engine::SceneObject> item_select_fx;
  engine::Ref<engine::SceneObject> item_drag_fx;
  engine::Ref<engine::SceneObject> item_merge_fx;
  std::vector<engine::Ref<engine::AudioClip>> music_playlist;

  static void Describe(engine::Type<AssetData>& type);

  /// The one that the scene's `TheData` names.
  static engine::Ref<AssetData> Get();
};

}  // namespace Thornvale

/*
 * Registers the asset that holds the shared templates and the playlist, and looks up the one in
 * use through `TheData`.
 */
#include "data/settings/asset_data.h"

#include "data/the_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(AssetData);

void AssetData::Describe(Type<AssetData>& type) {
  type.Field("ui_canvas", &AssetData::ui_canvas);
  type.Field("ui_canvas_mobile", &AssetData::ui_canvas_mobile);
  type.Field("audio_manager", &AssetData::audio_manager);
  type.Field("action_selector", &AssetData::action_selector);
  type.Field("action_progress", &AssetData::action_progress);
  type.Field("item_take_fx", &AssetData::item_take_fx);
  type.Field("item_select_fx", &AssetData::item_select_fx);
  type.Field("item_drag_fx", &AssetData::item_drag_fx);
  type.Field("item_merge_fx", &AssetData::item_merge_fx);
  type.Field("music_playlist", &AssetData::music_playlist);
}

// Follows the reference anew at each call and caches nothing, so a change of `assets` shows at the
// next call. `TheData` must be there by then.
Ref<AssetData> AssetData::Get() { return TheData::Get()->assets; }

}  // namespace Thornvale

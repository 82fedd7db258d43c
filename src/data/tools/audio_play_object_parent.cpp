/*
 * Finds the buttons below its object over its first frames and has each click play a sound at this
 * object's position.
 */
#include "data/tools/audio_play_object_parent.h"

#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"

using namespace engine;

ENGINE_REGISTER(AudioPlayObjectParent);

void AudioPlayObjectParent::OnFirstFrame() { StartRoutine(AddClickSounds()); }

Routine AudioPlayObjectParent::AddClickSounds() {
  // Panels make some of their buttons in their own first frame.
  co_await NextFrame();
  // Inactive buttons are included, so that panels opened later click too.
  buttons = GetComponentsInChildren<ui::Button>(Inactive::kInclude);
  co_await NextFrame();
  for (const Ref<ui::Button> button : buttons) {
    // A button may have been destroyed during the frame waited since the search.
    if (button) button->onClick.Add(this, &AudioPlayObjectParent::PlayClick);
  }
}

void AudioPlayObjectParent::PlayClick() { AudioPlayObject::Play(AssetManager::m_音效().m_点击物品框, Position()); }

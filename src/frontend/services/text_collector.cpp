/*
 * Adds the texts of the current scene to a list in the settings asset when Space is pressed. Its
 * object is kept across scene loads, so one list can gather texts from several scenes.
 */
#include "frontend/services/text_collector.h"

#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(L_统计字符);

std::vector<std::string>& L_统计字符::vs() { return AssetManager::Instance()->m_统计字符; }

void L_统计字符::OnFirstFrame() { Scene::KeepAcrossLoads(Owner()); }

void L_统计字符::OnFrame() {
  if (Input::KeyDown(Key::Space)) f_统计场景字符();
}

void L_统计字符::f_统计场景字符() {
  Log::Info("f_统计场景字符");
  for (const Ref<ui::Text> label : Scene::FindAll<ui::Text>()) {
    const std::string& text = label->text;
    // Compares with the whole list, so a text found in an earlier scene is not added again either.
    if (!text.empty() && !ParseFloat(text) && std::ranges::count(vs(), text) == 0) vs().push_back(text);
  }
}

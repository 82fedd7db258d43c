/*
 * Describes the launch settings to the reflection system and loads them from the content root,
 * which must be set first.
 */
#include "engine/runtime/launch_settings.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(LaunchSettings);

void LaunchSettings::Describe(Type<LaunchSettings>& type) {
  type.Folder("settings");
  type.Field("first_scene", &LaunchSettings::first_scene).Required();
  type.Field("input", &LaunchSettings::input);
}

const LaunchSettings& LaunchSettings::Get() {
  // The name is relative to the folder given in `Describe`.
  const Ref<LaunchSettings> settings = Content::Load<LaunchSettings>("launch");
  if (!settings) throw Error(fmt::format("{} has no settings/launch.yaml", Content::Root()));
  return *settings;
}

}  // namespace engine

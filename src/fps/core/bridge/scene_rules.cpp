#include "fps/core/bridge/scene_rules.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

bool SceneRules::IsEncounter() { return false; }

bool SceneRules::IsLampOn() { return false; }

int SceneRules::PickupCap() { return std::numeric_limits<int>::max(); }

float SceneRules::CombatTime() { return Time::SinceSceneLoad(); }

}  // namespace Brackfell

#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/reflect/enum_info.h"

// What the generator of a whole map and the generator of a single zone have in common.

namespace engine {
class SceneObject;
}

namespace Thornvale::WorldGen {

/// When a generator builds.
enum class WorldGeneratorMode {
  Editor = 0,    ///< Only when it is told to.
  Runtime = 10,  ///< When its scene starts.
};
ENGINE_ENUM(WorldGeneratorMode, Editor, Runtime);

/// Generators build before `TheGame` restores the scene, so that nothing in the save but the seed shapes the world,
/// and before a `NavSurface` would bake by itself.
inline constexpr int kGeneratorOrder = -200;

int DrawAnySeed();
/// Never 0, which a save takes for "no world yet".
int DrawWorldSeed();
/// That of the save, if it has one.
int ChooseWorldSeed();

/// Runs `build` with the game paused and the screen black, and then fades in.
void BuildUnseen(const std::function<void()>& build);

/// At once, the last child first.
void DestroyChildren(engine::Ref<engine::SceneObject> parent, engine::Ref<engine::SceneObject> spared = nullptr);

}  // namespace Thornvale::WorldGen

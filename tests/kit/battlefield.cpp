#include "kit/battlefield.h"

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "support/fixture.h"

using namespace engine;

namespace kit {

void LoadBattlefield(const std::string& children) {
  support::WriteContent("scenes/battlefield.yaml", R"(
extends: fps/_scene
children:
  - {extends: lighting/daylight}
  - {extends: ui/canvas, children: [{extends: enemies/ui/health_bar}]}
  - name: Ground
    static: true
    components:
      Terrain: {size: [90, 90], roughness: 0, layers: [{color: grass}]}
      BoxCollider: {center: [0, -0.5, 0], size: [90, 1, 90]}
)" + children);
  support::LoadScene("battlefield");
  support::Step(3);
}

Ref<Mirelock::CharacterMotor> SpawnEnemy(const std::string& name, Vec3 position) {
  const Ref<SceneObject> enemy =
      Instantiate(Content::Template("enemies/" + name), position, LookRotation(-Flat(position)));
  support::Step(4);
  return enemy->GetComponent<Mirelock::CharacterMotor>();
}

float PlayerHealth() { return Brackfell::Player::Instance()->Health.Get(); }

}  // namespace kit

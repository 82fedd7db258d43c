// Every melee enemy strikes where a player who looks level sees its head.

#include <fmt/format.h>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "scenes/enemies/body/hix_collision.h"
#include "scenes/enemies/npc.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace kit;
using namespace support;

/// The share of the screen's height, from its bottom, that the bar of held items covers.
constexpr float kHeldItemsBar = 0.1F;

/// Where the head of an enemy that strikes the player stands in his level view, at the lowest of its blows.
struct Blow {
  float lowest_head = kInfinity;  ///< Of the screen's height, from its bottom.
  float nearest = kInfinity;      ///< Metres between the two.
};

TEST(Journey, MeleeEnemiesStrikeWhereALevelViewSeesTheirHeads) {
  WriteBattlefield("field", kNavigation);
  for (const char* kind : {"goblin", "mutant", "skeleton"}) {
    const Carried<Blow> blow;
    Play({.scene = "field"}, [&](Driver& game) {
      const Ref<Mirelock::CharacterMotor> enemy = SpawnEnemy(kind, {0, 0, 8});
      const Ref<NPC> npc = enemy->GetComponent<NPC>();
      game.LookAt(Camera::Main()->Position() + kForward * 10.0F);
      int blows = 0;
      StepUntil(
          [&] {
            if (PlayerHealth() >= 100) return false;
            Fighter().Health.Set(100);
            const Vec3 head = npc->hixCollisions.front()->Position();
            blow->lowest_head = std::min(blow->lowest_head, Camera::Main()->WorldToViewportPoint(head).y);
            blow->nearest = std::min(blow->nearest, Length(Flat(enemy->Position() - Fighter().Position())));
            if (++blows == 1) game.Picture(std::string(kind) + "-strikes");
            return blows >= 6;
          },
          30);
    });
    fmt::print("{}: nearest {:.2f} m, lowest head {:.2f}\n", kind, blow->nearest, blow->lowest_head);
    EXPECT_GT(blow->lowest_head, kHeldItemsBar) << kind;
  }
}

}  // namespace

// Every melee enemy against a player who stands still and one who walks into it: it holds its ground, strikes as often
// at both, and strikes where a player who looks level sees its head above the bar of held items.

#include <fmt/format.h>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "scenes/enemies/body/hix_collision.h"
#include "scenes/enemies/npc.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace kit;
using namespace support;

constexpr const char* kMeleeKinds[] = {"goblin", "mutant", "skeleton"};
constexpr float kTurnGain = 0.5F;  ///< Share of the error that the mouse takes off in a frame.

enum class Approach { kStands, kWalksIn };

std::string NameOf(Approach approach) { return approach == Approach::kStands ? "stands" : "walks-in"; }

/// What a player saw of a melee enemy over a bout.
struct Bout {
  int blows = 0;
  float enemy_moved = 0;          ///< Metres over the ground, at the most, from where it stood at the bout's start.
  float player_moved = 0;         ///< Likewise.
  float nearest = kInfinity;      ///< Metres between the two.
  float lowest_head = kInfinity;  ///< Of the screen's height, from its bottom, as a blow lands.
  float bar_top = 0;              ///< The item bar's top, likewise.
};

/// The share of the screen's height, from its bottom, up to the top of the bar of held items, as the HUD draws it.
float ItemBarTop() {
  const Ref<SceneObject> bar = Scene::FindObject("Foot/Hotbar");
  EXPECT_TRUE(bar && bar->IsActive());
  return ui::Rect::Of(*bar)->ScreenArea().max.y / Camera::Main()->PixelRect().Size().y;
}

/// Spawns a melee enemy 8 m ahead, and the player stands or holds W towards it; once its first blow has landed, he goes
/// on so for `seconds`, his view kept level on it. `on_blow` sees each blow land.
Bout Fight(
    Driver& game, const char* kind, Approach approach, float seconds,
    const std::function<void(int blow)>& on_blow = [](int) {}) {
  const Ref<Mirelock::CharacterMotor> enemy = SpawnEnemy(kind, {0, 0, 8});
  const Ref<NPC> npc = enemy->GetComponent<NPC>();
  game.LookAt(Camera::Main()->Position() + kForward * 10.0F);
  // A player who walks into it goes to meet it, and holds on.
  if (approach == Approach::kWalksIn) game.KeyDown(Key::W);
  StepUntil([] { return PlayerHealth() < 100; }, 30);
  Fighter().Health.Set(100);

  Bout bout{.bar_top = ItemBarTop()};
  const Vec3 enemy_start = enemy->Position();
  const Vec3 player_start = Fighter().Position();
  const float end = Time::Now() + seconds;
  while (Time::Now() < end) {
    const Vec3 eye = Camera::Main()->Position();
    const Vec3 level_on_it(enemy->Position().x, eye.y, enemy->Position().z);
    game.Look(TurnTo(level_on_it) * kTurnGain / game.DegreesPerPixel());
    if (PlayerHealth() < 100) {
      Fighter().Health.Set(100);
      const Vec3 head = npc->hixCollisions.front()->Position();
      bout.lowest_head = std::min(bout.lowest_head, Camera::Main()->WorldToViewportPoint(head).y);
      on_blow(++bout.blows);
    }
    bout.enemy_moved = std::max(bout.enemy_moved, Length(Flat(enemy->Position() - enemy_start)));
    bout.player_moved = std::max(bout.player_moved, Length(Flat(Fighter().Position() - player_start)));
    bout.nearest = std::min(bout.nearest, Length(Flat(enemy->Position() - Fighter().Position())));
  }
  if (approach == Approach::kWalksIn) game.KeyUp(Key::W);
  return bout;
}

Bout FightOnce(const char* kind, Approach approach, float seconds, const char* picture = nullptr) {
  const Carried<Bout> bout;
  Play({.scene = "field"}, [&](Driver& game) {
    *bout = Fight(game, kind, approach, seconds, [&](int blow) {
      if (picture && blow == 1) game.Picture(fmt::format("{}-{}-{}", kind, NameOf(approach), picture));
    });
  });
  fmt::print(
      "{} {}: {} blows, enemy moved {:.2f} m, player {:.2f} m, nearest {:.2f} m, lowest head {:.3f}, bar {:.3f}\n",
      kind, NameOf(approach), bout->blows, bout->enemy_moved, bout->player_moved, bout->nearest, bout->lowest_head,
      bout->bar_top);
  return *bout;
}

TEST(Journey, BrawlersHoldTheirGround) {
  WriteBattlefield("field", kNavigation);
  for (const char* kind : kMeleeKinds) {
    const Bout standing = FightOnce(kind, Approach::kStands, 10);
    const Bout pressed = FightOnce(kind, Approach::kWalksIn, 10);
    EXPECT_GT(standing.blows, 0) << kind;
    EXPECT_LT(standing.player_moved, 0.3F) << kind;
    EXPECT_LT(pressed.player_moved, 0.3F) << kind;
    EXPECT_LT(pressed.enemy_moved, 0.3F) << kind;
    EXPECT_GE(static_cast<float>(pressed.blows), 0.8F * static_cast<float>(standing.blows)) << kind;
  }
}

TEST(Journey, MeleeEnemiesStrikeWhereALevelViewSeesTheirHeads) {
  WriteBattlefield("field", kNavigation);
  for (const char* kind : kMeleeKinds) {
    for (const Approach approach : {Approach::kStands, Approach::kWalksIn}) {
      const Bout bout = FightOnce(kind, approach, 8, "strikes");
      EXPECT_GE(bout.blows, 6) << kind << " " << NameOf(approach);
      EXPECT_GT(bout.lowest_head, bout.bar_top) << kind << " " << NameOf(approach);
    }
  }
}

}  // namespace

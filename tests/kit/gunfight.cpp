/*
 * Fights and walks in a combat scene by looking, pressing and holding keys, one short action at a
 * time. FightUntil() picks the nearest standing enemy on each pass and Engage() chooses between
 * reloading, shooting and walking. StepToward() finds a new path on every call, so both the fight
 * and MarchTo() follow targets and obstacles that move.
 */
#include "kit/gunfight.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item.h"
#include "kit/first_person.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/npc.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;

namespace support {
namespace {

constexpr float kChestHeight = 1;
constexpr float kFiringRange = 14;

Vec3 Eye() { return Fighter().Camera()->Position(); }

Vec3 ChestOf(Ref<NPC> enemy) { return enemy->Position() + kUp * kChestHeight * enemy->Owner()->WorldScale().y; }

// The chest must be nearer than 14 m, and nothing on layer 0 may lie between it and the eye;
// triggers do not block the line.
bool HasClearShot(Ref<NPC> enemy) {
  return Distance(Eye(), ChestOf(enemy)) < kFiringRange &&
         !Physics::Linecast(Eye(), ChestOf(enemy), LayerMask::Of(0), Triggers::kIgnore);
}

void StepToward(Driver& game, Vec3 place) {
  const NavPath path = Navigation::FindPath(Fighter().Position(), place);
  // Corners within half a metre count as passed, which keeps the player from turning back to the
  // one underfoot. With no corner left, the walk goes straight for the place.
  const auto ahead =
      std::ranges::find_if(path.corners, [](Vec3 corner) { return Length(Flat(corner - Eye())) > 0.5F; });
  const Vec3 next = ahead == path.corners.end() ? place : *ahead;
  game.LookAt(Vec3(next.x, Eye().y, next.z));
  game.Hold(Key::W, 0.15F);
}

void Engage(Driver& game, Ref<NPC> enemy) {
  // An empty gun comes first, since a clear shot is of no use without rounds.
  if (LoadedRounds() == 0) {
    game.Press(Key::R);
    StepSeconds(0.3F);
  } else if (HasClearShot(enemy)) {
    // The target is passed as a function, so the chest can be measured again while the view turns.
    game.LookAt([enemy] { return ChestOf(enemy); });
    game.Press(Key::MouseLeft);
    StepSeconds(0.15F);
  } else {
    StepToward(game, enemy->Position());
  }
}

}  // namespace

std::vector<Ref<NPC>> StandingEnemies() {
  std::vector<Ref<NPC>> enemies = NPC::All_Npc;
  std::erase_if(enemies, [](Ref<NPC> enemy) { return !enemy || !enemy->characterMotor->IsAlive; });
  return enemies;
}

int LoadedRounds() { return Fighter().EquippedItem.Get()->f_当前子弹数(); }

void Draw(Driver& game, const std::string& item_name) {
  const auto holds_it = [&] {
    return Fighter().EquippedItem.Get() && Fighter().EquippedItem.Get()->Name() == item_name;
  };
  StepSeconds(1);
  const std::vector<std::string> names = NamesIn(Holster());
  const auto slot = static_cast<int>(std::ranges::find(names, item_name) - names.begin());
  // Slots count from 0 and the keys from 1: the item in slot 2 is drawn with Digit3. The key is
  // left alone if the item is already in hand.
  if (!holds_it()) game.Press(static_cast<Key>(static_cast<int>(Key::Digit1) + slot));
  StepUntil(holds_it);
  StepSeconds(1);
}

void FightUntil(Driver& game, const std::function<bool()>& done, float limit_seconds) {
  const float deadline = Time::Real() + limit_seconds;
  StepUntil(
      [&] {
        const std::vector<Ref<NPC>> enemies = StandingEnemies();
        if (done() || Time::Real() > deadline) return true;
        if (!enemies.empty()) {
          Engage(game,
                 std::ranges::min(enemies, {}, [](Ref<NPC> enemy) { return Distance(Eye(), enemy->Position()); }));
        }
        return false;
      },
      limit_seconds);
  // The loop above also ends at the deadline, so `done` is asked once more with no time left to
  // come true.
  StepUntil(done, 0);
}

void MarchTo(Driver& game, Vec3 place, const std::function<bool()>& arrived) {
  StepUntil([&] {
    if (arrived() || Length(Flat(place - Eye())) < 0.6F) return true;
    StepToward(game, place);
    return false;
  });
}

}  // namespace support

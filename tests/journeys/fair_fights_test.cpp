// The first fights of a new game, fought with a person's limits: each is won on most seeds from the starting kit alone.

#include <fmt/format.h>

#include <filesystem>

#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "kit/gunfight.h"
#include "kit/homestead.h"
#include "kit/person.h"
#include "kit/survival_screen.h"
#include "scenes/enemies/npc.h"
#include "scenes/events/field_event_lattice.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/gate.h"
#include "scenes/events/intrusion_event.h"
#include "support/fixture.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

constexpr int kSeeds[] = {2, 5, 8, 13, 21, 34, 55, 89};
constexpr int kWinsNeeded = 6;
constexpr char kSidearm[] = "手枪";
constexpr float kPictureDistance = 10;  ///< Metres.
constexpr float kAttackHours = 0.2F;    ///< How soon the first attack comes, once brought near.

std::vector<std::shared_ptr<EventBaseData>>& Events() { return PlayerData::Get()->fieldEventData->eventDatas; }

void WaitForTheGate() {
  WaitForInterface();
  StepUntil([] { return Gate::Instance && Gate::Instance->m_初始化完成; }, 30);
}

/// From the shelter's gate, to the first of the events that it lists.
void SetOutToAmbush(Driver& game) {
  WaitForTheGate();
  VisitFacility(game, Gate::Instance, "怪物袭击");
  game.Click(Scene::FindAll<FieldEventLattice>().at(0));
  game.Click("出发阻击");
  game.WaitForScene("阻击");
}

/// Waits in the shelter for the event that comes first, brought near by the save.
void AwaitTheAttack(Driver& game) {
  WaitForTheGate();
  game.WaitForText("整理武器装备，迎战来袭怪物", 600);
  game.WaitForScene("袭击");
}

void SetOutToTheVillage(Driver& game) {
  WaitForTheGate();
  VisitFacility(game, Gate::Instance, "随机事件");
  game.Click("废弃村庄");
  EXPECT_TRUE(game.Sees("关卡强度:(1)"));
  game.Click("出发");
  game.WaitForScene("废弃村庄");
}

/// Brings the new game's first attack to within minutes, and saves.
void BringTheFirstAttackNear() {
  const auto save = PlayerData::Get();
  // The table is indexed only in the shelter.
  const auto& rows = FieldEventsAsset::Instance()->m_野外事件列表;
  const auto arrival = [&](const auto& entry) {
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->id == entry->id; });
    return entry->creationTime + static_cast<float>((*row)->m_来袭时间);
  };
  const auto first = *std::ranges::min_element(Events(), {}, arrival);
  first->creationTime -= arrival(first) - save->GetTotalTime() - kAttackHours;
  ASSERT_TRUE(save->Save());
}

/// Whether an enemy stands uncovered in the middle of the view, near enough to be made out.
bool AFoeFacesTheView() {
  return std::ranges::any_of(StandingEnemies(), [](Ref<NPC> enemy) {
    const Vec3 chest = enemy->Position() + kUp;
    const Vec3 point = Camera::Main()->WorldToViewportPoint(chest);
    if (Physics::Linecast(Camera::Main()->Position(), chest, LayerMask::Of(0), Triggers::kIgnore)) return false;
    return point.z > 0 && point.z < kPictureDistance && std::abs(point.x - 0.5F) < 0.2F &&
           std::abs(point.y - 0.5F) < 0.3F;
  });
}

/// A fight of a new game, and how it is reached from the shelter.
struct Fight {
  const char* name;  ///< Of its picture.
  std::function<void(Driver&)> set_out;
  const char* won;  ///< What the screen says when it is won.
  bool attack = false;
};

struct Tally {
  int won = 0;
  Wounds wounds;
};

Tally FightOnEverySeed(const Fight& fight) {
  const Carried<Tally> tally;
  for (const int seed : kSeeds) {
    std::filesystem::remove_all(Platform::DataFolder());
    // A new game: the shelter's gate draws its five events, and saves.
    if (fight.attack) Play({.scene = "避难所", .seed = seed}, [](Driver&) { WaitForTheGate(); });
    const Carried<bool> won;
    const Carried<Wounds> wounds;
    Start start{.scene = "避难所", .seed = seed};
    if (fight.attack) start.save = BringTheFirstAttackNear;
    Play(start, [&](Driver& game) {
      fight.set_out(game);
      Draw(game, kSidearm);
      Person person(game, static_cast<unsigned>(seed));
      bool pictured = seed != kSeeds[0];
      *won = person.FightUntil([&] {
        if (!pictured && AFoeFacesTheView()) {
          game.Picture(fight.name);
          pictured = true;
        }
        return game.Sees(fight.won);
      });
      *wounds = person.Taken();
    });
    tally->won += *won ? 1 : 0;
    tally->wounds.taken += wounds->taken;
    tally->wounds.near += wounds->near;
    tally->wounds.unseen += wounds->unseen;
    fmt::print("seed {}: {}, {:.0f} damage taken, {:.0f} within {} m, {:.0f} with the nearest head below the screen\n",
               seed, *won ? "won" : "lost", wounds->taken, wounds->near, Wounds::kNearDistance, wounds->unseen);
  }
  const Wounds& all = tally->wounds;
  const auto share = [&](float part) { return all.taken > 0 ? 100 * part / all.taken : 0; };
  fmt::print(
      "Won {} of {}; of {:.0f} damage taken, {:.0f}% within {} m and {:.0f}% while the nearest enemy's head "
      "was below the screen\n",
      tally->won, std::size(kSeeds), all.taken, share(all.near), Wounds::kNearDistance, share(all.unseen));
  return *tally;
}

constexpr char kEncounterWon[] = "战斗结束，正在打扫战场";

TEST(Journey, FairFirstFights) {
  EXPECT_GE(FightOnEverySeed({.name = "ambush", .set_out = SetOutToAmbush, .won = kEncounterWon}).won, kWinsNeeded)
      << "the first ambush";
  EXPECT_GE(FightOnEverySeed({.name = "attack", .set_out = AwaitTheAttack, .won = kEncounterWon, .attack = true}).won,
            kWinsNeeded)
      << "the first attack";
  EXPECT_GE(FightOnEverySeed({.name = "village", .set_out = SetOutToTheVillage, .won = "目标已完成"}).won, kWinsNeeded)
      << "废弃村庄 at strength 1";
}

}  // namespace

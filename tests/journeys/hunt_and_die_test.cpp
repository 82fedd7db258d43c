#include "data/assets/character_data.h"
#include "data/assets/spawn_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_sur.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/bird.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/spawnable.h"
#include "world/objects/world_helpers.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

float Health() { return PlayerCharacter::GetFirst()->Attributes()->GetAttributeValue(AttributeType::生命); }

/// The object of that data row which is nearest to the player.
template <class Kind>
Ref<Kind> NearestOfRow(const std::string& id) {
  return NearestOf(Kind::GetAll(), kInfinity, [&](const Kind& object) {
    return object.data && object.data->id == id ? Distance(object.Position(), PlayerSur::Pos()) : kInfinity;
  });
}

/// Walks after a creature, wherever it goes, until it has `noticed`.
void Approach(Driver& game, Ref<Component> creature, const std::function<bool()>& noticed) {
  constexpr float kStride = 1;  // metres that it may move before the player takes a new bearing
  const float give_up = Time::Now() + 120;
  while (!noticed()) {
    if (Time::Now() > give_up) FAIL() << creature->Path() << " took no notice";
    const Vec3 goal = creature->Position();
    WalkUntil(game, goal, [&] { return noticed() || Distance(creature->Position(), goal) > kStride; });
  }
}

void PickUp(Driver& game, const std::string& item_id) {
  StepSeconds(1);
  const auto stack = NearestOfRow<Item>(item_id);
  ASSERT_TRUE(stack) << item_id;
  // Other loot may lie in front of it, and take the first taps. A plant that it fell on wins every tap, as the
  // nearer of the two to the spot tapped; then the action key, which takes what lies within reach, picks it up.
  for (int taps = 0; taps < 4 && stack; ++taps) TapThing(game, stack);
  for (int presses = 0; presses < 4 && stack; ++presses) {
    game.Press(Key::Space);
    StepSeconds(1);
  }
  CellWith(item_id);
}

/// Answers where it stood.
Vec3 FellATree(Driver& game) {
  const auto tree = NearestOfRow<Spawnable>("橡树");
  const Vec3 spot = tree->Position();
  WalkTo(game, spot, 3);
  game.Click(spot + kUp);
  StepUntil([&] { return !tree; }, 40);
  PickUp(game, "木材");
  return spot;
}

void StartleARabbit(Driver& game) {
  const auto rabbit = NearestOfRow<Character>("野兔")->GetComponent<AnimalWild>();
  Approach(game, rabbit, [&] { return rabbit->GetState() == AnimalState::Escape; });
  const Vec3 from = rabbit->Position();
  StepSeconds(0.5F);
  game.Picture("rabbit");
  StepUntil([&] { return Distance(rabbit->Position(), from) > 3; });
}

void StartleABird(Driver& game) {
  const auto bird = NearestOfRow<Character>("山雀")->GetComponent<Bird>();
  Approach(game, bird, [&] { return bird->GetState() == BirdState::Alerted; });
  StepSeconds(0.6F);
  game.Picture("bird");
  StepUntil([&] { return bird->Position().y > PlayerSur::Pos().y + 10; });
  StepUntil([&] { return bird->GetState() == BirdState::Sit; }, 90);
}

/// Goes near the wolf and lets it bite.
Ref<Character> ProvokeAWolf(Driver& game) {
  const auto wolf = NearestOfRow<Character>("灰狼");
  Approach(game, wolf, [&] { return wolf->GetAttackTarget() == PlayerCharacter::GetFirst()->Owner(); });
  const float health = Health();
  StepUntil([&] { return Health() < health - 3; });
  return wolf;
}

/// Answers its uid.
std::string KillAWolf(Driver& game) {
  ChooseAction(game, "长矛", "装备");
  const auto wolf = ProvokeAWolf(game);
  std::string uid = wolf->GetUID();
  game.Click(wolf->GetDestructible()->GetCenter());
  StepUntil([&] { return wolf->GetDestructible()->hp < wolf->GetDestructible()->GetMaxHP(); });
  StepSeconds(0.3F);
  game.Picture("fight");
  StepUntil([&] { return wolf->IsDead(); }, 20);
  StepSeconds(1);
  game.Picture("loot");
  PickUp(game, "兽皮");
  return uid;
}

TEST(Journey, HuntAndDie) {
  const CarriedText wolf_uid;
  const Carried<Vector3Data> stump;
  Play({.scene = "避难所", .adjust = StartInDaylight}, [&](Driver& game) {
    StartWith({{"长矛", 1}});
    *stump = FellATree(game);
    StartleARabbit(game);
    StartleABird(game);
    wolf_uid.Set(KillAWolf(game));
    SaveGame(game);
  });

  Play({.scene = "避难所"}, [&](Driver& game) {
    WaitForInterface();
    const float saved_health = Health();
    EXPECT_FALSE(Character::GetByUID(wolf_uid.Get()));
    EXPECT_FALSE(Spawnable::GetNearest(*stump, 0.1F));

    const size_t trees = Spawnable::GetAll().size();
    for (const auto& [uid, regrowth] : PlayerData::Get()->world_regrowth) regrowth->time = 0.01F;
    StepUntil([&] { return Spawnable::GetAll().size() > trees; });
    EXPECT_LT(Distance(Spawnable::GetAll().back()->Position(), Vec3(*stump)), 4);

    ProvokeAWolf(game);
    StepUntil([] { return PlayerCharacter::GetFirst()->IsDead(); }, 60);
    EXPECT_NEAR(StepUntil([&] { return game.Sees("你倒下了"); }), 2, 0.3);
    StepSeconds(1);
    CheckedPicture(game, "dead");
    const auto corpse = PlayerCharacter::GetFirst();
    game.Click("重新开始");  // Asks first, so a slip keeps the save.
    game.Click("取消");
    game.WaitForNoText("确定重新开始");
    game.Click("读取存档");
    StepUntil([&] { return !corpse; });
    WaitForInterface();
    EXPECT_NEAR(Health(), saved_health, 1);
    CellWith("兽皮");
  });
}

}  // namespace

/*
 * Checks what the player's blows do and what blows do to the player. Most tests build a target
 * with Dummy, call Attack and step until the target's reference goes empty or the player is no
 * longer busy, since an attack is spread over windup, strikes and windout. Damage and timing are
 * compared with figures worked out from the weapon, the bonuses and the needs. Incoming damage
 * goes straight to TakeDamage and is read back from health and from the durability of worn items.
 */
#include "data/assets/attribute_data.h"
#include "engine/render/mesh_renderer.h"
#include "survival/player/player_fixture.h"
#include "world/objects/destructible.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

/// Attacking and being attacked.
class PlayerCombat : public PlayerTest {
 protected:
  // The extra fields are pasted inside the Destructible's braces, so they have to be
  // comma-separated key and value pairs. Doubled braces are literal ones to fmt::format.
  static Ref<Destructible> Dummy(float distance, std::string_view fields = "") {
    const auto dummy = Build<Destructible>(fmt::format(
        R"({{position: [0, 0, {}], components: {{Selectable: {{}}, UniqueID: {{}}, Destructible: {{{}}},
             BoxCollider: {{size: [1, 4, 1]}}}}}})",
        distance, fields));
    Step();
    return dummy;
  }
};

TEST_F(PlayerCombat, ArmourAndInvulnerabilityTakeTheirShare) {
  struct Case {
    int damage, armor;
    float armor_bonus, invulnerability, loss;
  };
  // 10 against armour 12 still costs 1. 10 less 3 is 7, and a quarter off leaves 5.25, which costs
  // 5. At 0.6 invulnerability nothing gets through, yet at 0.5 a blow of 1 still costs 1. Armour
  // 10 raised by a quarter is 12.5, and of 20 that leaves a loss of 8.
  for (const Case& hit : {Case{10, 12, 0, 0, 1}, Case{10, 3, 0, 0.25F, 5}, Case{10, 0, 0, 0.6F, 0},
                          Case{1, 0, 0, 0.5F, 1}, Case{20, 10, 0.25F, 0, 8}}) {
    combat->base_armor = hit.armor;
    // Both bonuses are given in each case, zero included, so that none lingers from the case
    // before.
    GiveBonus(BonusType::护甲提升, hit.armor_bonus);
    GiveBonus(BonusType::无敌, hit.invulnerability);
    attributes->SetAttribute(AttributeType::生命, 100);
    combat->TakeDamage(hit.damage);
    EXPECT_EQ(100 - Value(AttributeType::生命), hit.loss) << hit.damage << " against armour " << hit.armor;
  }
}

TEST_F(PlayerCombat, AHitWearsWhatIsWornButTakesNoDoseFromTheFirstAidKit) {
  Wear(EquipSlot::衣服, "长袖衫");
  Wear(EquipSlot::急救包, "强生激素");
  combat->TakeDamage(10);
  // Wear is one point per hit, whatever the damage: 99 here, not 90.
  EXPECT_EQ(player->EquipData()->GetEquippedItem(EquipSlot::衣服)->durability, 99);
  EXPECT_EQ(player->EquipData()->GetEquippedItem(EquipSlot::急救包)->durability, 100);
}

TEST_F(PlayerCombat, MeleeDamageRoundsHalvesToEvenAndAnEmptyNeedSlowsEveryPhase) {
  const auto dummy = Dummy(1.2F);
  GiveBonus(BonusType::攻击提升, 0.5F);
  // With half as much again, 3 becomes 4.5 and rounds down to 4, while 5 becomes 7.5 and rounds up
  // to 8. Rounding halves up would make the first one 5.
  for (const auto& [hand, damage] : {std::pair{3, 4}, {5, 8}, {4, 6}}) {
    combat->hand_damage = hand;
    EXPECT_EQ(combat->GetAttackDamage(dummy), damage) << hand;
  }

  const float cooldown = combat->GetAttackCooldown();
  const float windup = combat->GetAttackWindup();
  const float windout = combat->GetAttackWindout();
  attributes->GetAttribute(AttributeType::饱食)->deplete_attack_mult = 0;
  attributes->SetAttribute(AttributeType::饱食, 0);
  Step();
  // A multiplier of 0 would stop the attack for good, so the speed has a floor of 0.01, which
  // stretches each of the three phases a hundredfold.
  EXPECT_FLOAT_EQ(combat->GetAttackAnimSpeed(), 0.01F);
  EXPECT_FLOAT_EQ(combat->GetAttackCooldown(), cooldown * 100);
  EXPECT_FLOAT_EQ(combat->GetAttackWindup(), windup * 100);
  EXPECT_FLOAT_EQ(combat->GetAttackWindout(), windout * 100);
}

TEST_F(PlayerCombat, DiesOnce) {
  int deaths = 0;
  combat->onDeath.Add(combat.Get(), [&] { ++deaths; });
  // So strong a regeneration would lift health above zero on the next step if the dead still
  // regenerated.
  attributes->GetAttribute(AttributeType::生命)->value_per_hour = 1000;
  combat->TakeDamage(500);
  Step();
  EXPECT_TRUE(player->IsDead()) << "regeneration does not undo a deadly blow";
  // Killing the dead again must not raise the event a second time.
  player->Kill();
  EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerCombat, OwnThingsNeedTheirToolInHand) {
  EXPECT_FALSE(combat->CanAttack(Dummy(5, "target_team: Ally")));
  // Naming a tool is not enough to make an ally's thing a target; the tool has to be held, as the
  // two checks around Wear show.
  const auto wall = Dummy(8, "target_team: Ally, required_item: groups/锤子");
  EXPECT_FALSE(combat->CanAttack(wall));
  Wear(EquipSlot::道具, "工造锤");
  EXPECT_TRUE(combat->CanAutoAttack(wall));
}

TEST_F(PlayerCombat, ShowsTheToolThatItStrikesWith) {
  const auto shown = [&] {
    std::string names;
    const Ref<SceneObject> grip = player->Owner()->FindDescendant("RightGrip");
    for (const auto model : grip->GetComponentsInChildren<MeshRenderer>()) {
      // A model counts as shown by its scale, so one shrunk away is left out. Names are joined,
      // and two tools shown together would therefore match no expected name.
      if (model->Owner()->LocalScale().x > 0.5F) names += model->Owner()->GetName();
    }
    return names;
  };
  for (const auto& [item, model] : {std::pair{"小刀", "Knife"},
                                    {"木棒", "Club"},
                                    {"长矛", "Spear"},
                                    {"石斧", "StoneAxe"},
                                    {"铁斧", "Axe"},
                                    {"石镐", "StonePickaxe"},
                                    {"铁镐", "Pickaxe"},
                                    {"火把", ""}}) {
    Wear(EquipSlot::道具, item);
    Step(2);
    // With a single hit point it dies of the first strike, which makes its disappearance the
    // moment to look at the hand.
    const auto dummy = Dummy(1.2F, "hp: 1");
    player->Attack(dummy);
    StepUntil([&] { return !dummy; });
    EXPECT_EQ(shown(), model) << item;
    StepUntil([&] { return !player->IsBusy(); });
  }
}

TEST_F(PlayerCombat, WalksUpStrikesInBurstsAndWearsTheWeaponOnceAnAttack) {
  AddItemRow("flail", R"(type: Equipment, equip_slot: 道具, weapon_type: 近战武器, m_伤害: 3, strike_per_attack: 3,
                         strike_interval: 0.2, durability_type: UsageCount, durability: 100)");
  Wear(EquipSlot::道具, "flail");
  GiveBonus(BonusType::攻击提升, 0.5F);
  const auto dummy = Dummy(6, "hp: 20");

  player->Attack(dummy);
  StepUntil([&] { return combat->IsAttacking(); });
  // The middle 0.6 is three strikes at 0.2 seconds each.
  EXPECT_NEAR(StepUntil([&] { return !player->IsBusy(); }), 0.7 + 0.6 + 0.4, 0.1);
  EXPECT_EQ(dummy->hp, 20 - 3 * 4) << "4.5 rounds to the even 4";
  // Three strikes landed, but the attack as a whole costs one point of durability.
  EXPECT_EQ(player->EquipData()->GetEquippedWeapon()->durability, 99);

  // It dies of the second strike of the next attack, which then runs out on nothing.
  StepUntil([&] { return !dummy && !player->IsBusy(); });
  StepSeconds(1);
  EXPECT_FALSE(combat->IsAttacking());
}

TEST_F(PlayerCombat, ABowShootsWhileThereAreArrowsAndThenIsNoWeapon) {
  Wear(EquipSlot::道具, "猎弓");
  player->InventoryData()->AddItem("木箭", 1);
  const auto dummy = Dummy(8, "attack_melee_only: false, target_team: Enemy");
  const int shot = ItemData::Get("猎弓")->m_伤害 + ItemData::Get("木箭")->m_伤害;

  player->Attack(dummy);
  StepUntil([&] { return dummy->hp < 100; });
  EXPECT_EQ(dummy->hp, 100 - shot);
  // Still near its start with the target 8 away: it shot from a distance and did not walk up.
  EXPECT_LT(player->Position().z, 1);
  // The only arrow is spent, so damage and range fall back to those of the bare hand although the
  // bow is still held.
  EXPECT_EQ(combat->GetAttackDamage(dummy), combat->hand_damage);
  EXPECT_EQ(combat->GetAttackRange(dummy), combat->attack_range);
}

TEST_F(PlayerCombat, ACancelledAttackNeverLands) {
  const auto dummy = Dummy(1.5F);
  player->Attack(dummy);
  // Cancelling has to come after the attack has begun but before its strike, and the wait that
  // follows is long enough for that strike to have landed.
  StepUntil([&] { return combat->IsAttacking(); });
  combat->CancelAttack();
  StepSeconds(3);
  EXPECT_EQ(dummy->hp, 100);
  EXPECT_FALSE(player->IsBusy());
}

}  // namespace
}  // namespace Thornvale

/*
 * Writes small YAML files, loads them through Content and checks the objects or the errors that
 * come back. Sack is an asset and Mill a component, and the YAML can set the fields that their
 * Describe functions list. Each test calls UseEmptyContent before it writes, so that it finds its
 * own files alone. The last test runs CheckAll over broken files and compares the whole list of
 * messages.
 */
#include "engine/content/content.h"

#include "engine/prelude.h"
#include "support/fixture.h"

namespace engine {
namespace {

using support::WriteContent;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Grain { kWheat, kWildRice };
ENGINE_ENUM(Grain, kWheat, kWildRice);

struct Sack : Asset {
  int weight = 0;
  // Counts the OnLoaded calls, which shows whether an asset in a cycle is told once or again
  // through its twin.
  int validations = 0;
  Ref<Sack> twin;

  static void Describe(Type<Sack>& type) {
    type.Field("weight", &Sack::weight);
    type.Field("twin", &Sack::twin);
  }
  void OnLoaded() override { ++validations; }
};
ENGINE_REGISTER(Sack);

struct BigSack : Sack {};
ENGINE_REGISTER(BigSack);

struct Mill : Component {
  Ref<Sack> sack;
  Ref<SceneObject> sails;
  Grain grain = Grain::kWheat;
  std::string sign;
  float speed = 0;
  Event<> onGround;

  static void Describe(Type<Mill>& type) {
    type.Field("sack", &Mill::sack).Required();
    type.Field("sails", &Mill::sails);
    type.Field("grain", &Mill::grain);
    type.Field("sign", &Mill::sign);
    type.Field("speed", &Mill::speed);
    type.Field("onGround", &Mill::onGround);
    type.Method("SetSpeed", &Mill::SetSpeed);
  }
  void SetSpeed(float value) { speed = value; }
};
ENGINE_REGISTER(Mill);

TEST(Content, AssetsLoadByClassInOrderAndMayReferInCycles) {
  support::UseEmptyContent();
  WriteContent("resources/sacks/_base.yaml", "{class: Sack, weight: 5}");
  WriteContent("resources/sacks/b.yaml", "{extends: sacks/_base, twin: sacks/a}");
  WriteContent("resources/sacks/a.yaml", "{class: BigSack, twin: sacks/b}");

  const std::vector<Ref<Sack>> sacks = Content::LoadAll<Sack>();
  // There are three files but two assets: _base lends its class and weight to b and is not listed
  // itself.
  ASSERT_EQ(sacks.size(), 2);
  EXPECT_EQ(sacks[0]->GetName(), "a");
  EXPECT_EQ(sacks[0]->twin->twin, sacks[0]);
  EXPECT_EQ(sacks[1]->weight, 5);
  EXPECT_THAT(Content::LoadAll<BigSack>("sacks"), ElementsAre(sacks[0]));
  // b takes the class Sack from _base, so asking for it as a BigSack gives an empty reference and
  // does not throw.
  EXPECT_FALSE(Content::Load<BigSack>("sacks/b"));
  EXPECT_EQ(sacks[0]->validations + sacks[1]->validations, 2);
  EXPECT_EQ(Content::Clone(sacks[1])->weight, 5);
}

TEST(Content, TemplatesExtendTakeParametersAndRepeat) {
  support::UseEmptyContent();
  WriteContent("templates/mill.yaml", R"(
params: {owner: nobody}
components:
  Mill: {sack: {weight: 2}, sails: $Sails, sign: <owner>'s mill, speed: 1, onGround: {call: SetSpeed, with: 9}}
children: [{name: Tower, children: [{name: Sails}, {name: Flag}]}])");
  WriteContent("templates/rice_mill.yaml", R"(
extends: mill
components: {Mill: {grain: wild_rice}}
children: [{name: Tower/Flag, remove: true}, {name: Tower/Sails, position: [0, 4, 0]}])");
  WriteContent("templates/farm.yaml", R"(
children: [{extends: rice_mill, with: {owner: Ada<index>}, copies: [[1, 0, 0], [2, 0, 0, 90]]}])");

  const Ref<SceneObject> farm = Content::Template("farm");
  EXPECT_FALSE(Scene::Find<Mill>(Inactive::kInclude)) << "a template is not in the scene";
  const std::vector<Ref<Mill>> mills = Instantiate(farm)->GetComponentsInChildren<Mill>();

  ASSERT_EQ(mills.size(), 2);
  // <index> counts the copies from 0, so the second one is owned by Ada1.
  EXPECT_EQ(mills[1]->sign, "Ada1's mill");
  EXPECT_EQ(mills[1]->grain, Grain::kWildRice);
  // The copy stands at 2, 0, 0 and the sails at 0, 4, 0 within it, so a turn of the copy about its
  // upright axis does not move them.
  EXPECT_EQ(mills[1]->sails->Position(), Vec3(2, 4, 0));
  EXPECT_FALSE(mills[1]->Owner()->FindDescendant("Flag"));
  EXPECT_EQ(mills[0]->sack, mills[1]->sack) << "an asset written in place is shared";
  mills[1]->onGround.Invoke();
  // The call was written once in the template, yet each copy calls its own Mill: 9 reaches the
  // second, and the first keeps its 1.
  EXPECT_EQ(mills[0]->speed, 1);
  EXPECT_EQ(mills[1]->speed, 9);
}

TEST(Content, EveryMistakeIsReportedInOneRunWithItsPlace) {
  support::UseEmptyContent();
  WriteContent("templates/loop.yaml", "extends: loop");
  WriteContent("resources/torn.yaml", "class: [Sack");
  WriteContent("scenes/yard.yaml", R"(children:
  - components:
      Mil: {}
      Mill:
        sped: 1
        speed: fast
        grain: oats
        sails: ./Nothing
        onGround: Explode
  - {extends: barn}
  - components: {Mill: {sack: sacks/none}})");

  // The list must match in full, so one message too many fails as well. Places are line:column
  // from 1: in "extends: loop" the name starts at column 10. Two messages share 5:9, because a
  // missing key has no place of its own and is reported at the first key of its Mill.
  EXPECT_THAT(support::ErrorsOf(&Content::CheckAll),
              testing::UnorderedElementsAre(
                  HasSubstr("loop.yaml:1:10: a cycle of extends"), HasSubstr("torn.yaml:1:"),
                  HasSubstr("yard.yaml:3:7: unknown type 'Mil'"), HasSubstr("yard.yaml:5:9: unknown key 'sped'"),
                  HasSubstr("yard.yaml:6:16: expected a number"), HasSubstr("yard.yaml:7:16: unknown"),
                  HasSubstr("yard.yaml:8:16: there is no object"), HasSubstr("yard.yaml:9:19: there is no described"),
                  HasSubstr("yard.yaml:5:9: Mill lacks its required 'sack'"),
                  HasSubstr("yard.yaml:10:15: there is no templates/barn"),
                  HasSubstr("yard.yaml:11:31: there is no Sack 'sacks/none'")));
}

}  // namespace
}  // namespace engine

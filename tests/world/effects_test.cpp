/*
 * Checks the meshes that grass components generate, and effects that show, hide or remove objects
 * over time. Grass is read straight after Build, while the others are stepped first because their
 * components act during frames. Visibility is followed through two reloads with Enter, where the
 * save, keyed by unique id, has to win over the value the object is placed with.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "world/effects/hide_show_object.h"
#include "world/effects/item_anim_fx.h"
#include "world/effects/item_take_fx.h"
#include "world/objects/equip_attach.h"
#include "world/objects/equip_item.h"
#include "world/world_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using WorldEffects = WorldTest;

TEST_F(WorldEffects, GrassIsADiscOfRingsOrAGridOfCells) {
  struct Case {
    std::string_view grass;
    size_t vertices;
    size_t indices;
  };
  // A disc has one centre and precision + 1 spokes, the last closing the circle. Radius 2 with
  // precision 4 gives 1 + 5 * 2 = 11 vertices, and 3 triangles in each of 4 sectors, so 36
  // indices. A grid of 2 by 1 cells has 3 * 2 vertices and 6 indices a cell. A size that rounds to
  // no cells gives an empty mesh, not an error.
  const Case cases[] = {
      {"GrassCircle: {radius: 1, spacing: 1, precision: 10}", 12, 30},
      {"GrassCircle: {radius: 2, spacing: 1, precision: 4}", 11, 36},
      {"GrassCircle: {radius: 2.5, spacing: 1, precision: 4}", 11, 36},  // Two rings: halves go to the even.
      {"GrassCircle: {precision: 0}", 0, 0},
      {"GrassMesh: {width: 2, height: 1, spacing: 1}", 6, 12},
      {"GrassMesh: {width: 2.5, height: 1, spacing: 1}", 6, 12},
      {"GrassMesh: {width: 2, height: 0.005, spacing: 1}", 0, 0},
  };
  for (const Case& one : cases) {
    const auto grass = Build<MeshRenderer>(fmt::format("components: {{MeshRenderer: {{}}, {}}}", one.grass));
    const MeshData& mesh = grass->model->Data();
    EXPECT_EQ(mesh.vertices.size(), one.vertices) << one.grass;
    EXPECT_EQ(mesh.indices.size(), one.indices) << one.grass;
  }

  const MeshData& disc =
      Build<MeshRenderer>("components: {MeshRenderer: {}, GrassCircle: {radius: 2, spacing: 1, precision: 4}}")
          ->model->Data();
  // The first spoke points along x, its inner ring halfway out; the first triangle joins the centre to both rings.
  EXPECT_EQ(disc.vertices[1].position, Vec3(1, 0, 0));
  // The texture spans the whole disc, 4 across, so 1 along x from the middle is 0.5 + 1 / 4.
  EXPECT_EQ(disc.vertices[1].uv, Vec2(0.75f, 0.5f));
  EXPECT_EQ(disc.vertices[2].position, Vec3(2, 0, 0));
  // Vertices are numbered spoke by spoke: 1 and 2 lie on the first, so 3 is the inner one of the
  // second.
  EXPECT_EQ((std::vector(disc.indices.begin(), disc.indices.begin() + 3)), (std::vector<std::uint32_t>{0, 3, 1}));
}

TEST_F(WorldEffects, AnObjectKeepsTheVisibilityThatItWasGivenAcrossALoad) {
  const auto place = [](std::string_view uid, bool visible_at_start) {
    const auto object = Build<HideShowObject>(
        fmt::format("components: {{UniqueID: {{unique_id: {}}}, HideShowObject: {{visible_at_start: {}}}}}", uid,
                    visible_at_start));
    // The start value is applied by the component's own frame, so the object is stepped before
    // anyone reads it.
    Step();
    return object;
  };
  EXPECT_TRUE(place("sign", true)->Owner()->IsActiveSelf());
  EXPECT_FALSE(place("plank", false)->Owner()->IsActiveSelf());
  // The plank is already inactive and Find is not told to include such objects, so the one hidden
  // here is the sign.
  Scene::Find<HideShowObject>()->Hide();

  Enter();
  const auto sign = place("sign", true);
  const auto plank = place("plank", false);
  EXPECT_FALSE(sign->Owner()->IsActiveSelf());
  // The plank was never shown or hidden by a call, so its start value still holds. The sign's
  // start value of true loses to the saved Hide.
  EXPECT_FALSE(plank->Owner()->IsActiveSelf());
  plank->Show();

  Enter();
  // The sign was not touched during the second visit, so its state has to survive a load that
  // merely read it.
  EXPECT_FALSE(place("sign", true)->Owner()->IsActiveSelf());
  EXPECT_TRUE(place("plank", false)->Owner()->IsActiveSelf());
}

TEST_F(WorldEffects, ATakenItemFliesOnlyWithAnItemAndASlot) {
  // Inactive objects are counted too, so an effect that was made but is hidden can't pass for one
  // that was never made.
  const auto count = [] { return Scene::FindAll<ItemTakeFX>(Inactive::kInclude).size(); };
  ItemTakeFX::DoTakeFX(kSpot, nullptr, InventoryType::Inventory, 0);
  EXPECT_EQ(count(), 0u);
  // A missing item makes no effect at all. A slot of -1 does make one, which removes itself within
  // two steps.
  ItemTakeFX::DoTakeFX(kSpot, ItemData::Get("木材"), InventoryType::Inventory, -1);
  EXPECT_EQ(count(), 1u);
  Step(2);
  EXPECT_EQ(count(), 0u);
}

TEST_F(WorldEffects, AWornItemShowsItsEffectForItsOwnAnimationOnly) {
  const auto worn = [&](bool hides_itself) {
    const auto effect =
        Build<ItemAnimFX>(fmt::format("components: {{EquipItem: {{enabled: {}}}, ItemAnimFX: {{anim: Attack, fx: "
                                      "$Glow}}}}\nchildren: [{{name: Glow}}]",
                                      hides_itself));
    // The target is set before the first step, so the item already has its attachment when its
    // components first run.
    effect->GetComponent<EquipItem>()->target = player->GetComponentInChildren<EquipAttach>();
    Step();
    EXPECT_FALSE(effect->Owner()->Find("Glow")->IsActiveSelf());
    return effect->Owner()->Find("Glow");
  };
  const auto play = [&](const std::string& anim) { player->TriggerAnim(anim, player->Position() + kForward, 0.5F); };

  const Ref<SceneObject> glow = worn(false);
  // Names that differ by case, a trailing space or a missing letter must not match: the comparison
  // is exact.
  for (const char* other : {"attack", "Attack ", "Attac"}) {
    play(other);
    EXPECT_FALSE(glow->IsActiveSelf()) << other;
  }
  play("Attack");
  EXPECT_TRUE(glow->IsActiveSelf());
  // The animation lasts 0.5 s, so the glow is still on at 0.4 and off at 0.6.
  StepSeconds(0.4F);
  EXPECT_TRUE(glow->IsActiveSelf());
  StepSeconds(0.2F);
  EXPECT_FALSE(glow->IsActiveSelf());

  // A model that has gone out of sight, as a worn one does after its first frame, shows nothing, so nothing is left on.
  const Ref<SceneObject> hidden = worn(true);
  play("Attack");
  EXPECT_FALSE(hidden->IsActiveSelf());
}

}  // namespace
}  // namespace Thornvale

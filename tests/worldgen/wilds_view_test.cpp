#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/fixture.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival/player/player_sur.h"
#include "world/creatures/character.h"
#include "world/effects/transparent_behind_fx.h"
#include "world/objects/destructible.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

TEST(WildsView, ATreeTurnsSeeThroughWhereverItsCrownCoversThePlayer) {
  LoadScene("荒野");
  for (const auto creature : Character::GetAll()) Destroy(creature->Owner());
  Ref<TransparentBehindFX> tree;
  for (const auto each : TransparentBehindFX::GetAll()) {
    if (each->GetComponent<Destructible>() &&
        (!tree || Distance(each->Position(), PlayerSur::Pos()) < Distance(tree->Position(), PlayerSur::Pos()))) {
      tree = each;
    }
  }
  ASSERT_TRUE(tree);
  const Ref<MeshRenderer> crown = tree->GetComponentInChildren<MeshRenderer>();

  struct Case {
    float away;  ///< Metres from the tree to the player, along the view; the tree is on the camera's side.
    bool see_through;
  };
  // Up to 6 m away, the crown of a tree of the wilds still hides the player from the camera.
  for (const Case& one : {Case{3, true}, Case{6, true}, Case{-3, false}, Case{8, false}}) {
    const Vec3 facing = TheCamera::Get()->GetFacingFront();
    PlayerCharacter::GetFirst()->Owner()->SetPosition(tree->Position() + facing * one.away);
    StepSeconds(0.6F);
    EXPECT_EQ(crown->materials[0]->CurrentBlending().IsSeeThrough(), one.see_through) << one.away;
  }
}

}  // namespace
}  // namespace Thornvale

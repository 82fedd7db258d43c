/*
 * Starts a climb when a player uses the ladder, and keeps two flags that tell whether a climber
 * has room in front of it and behind it. The flags are measured by ray on the first frame, and
 * again when a parent `Buildable` reports that it is built; the side queries only read them back.
 */
#include "world/objects/ladder.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_climb.h"
#include "world/objects/buildable.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

// Where a climber needs room, in metres from the ladder's foot.
constexpr float kRoomHeight = 0.5f;
constexpr float kRoomDepth = 1;

}  // namespace

ENGINE_REGISTER(Ladder);

void Ladder::Describe(Type<Ladder>& type) { type.Field("top_jump_offset", &Ladder::top_jump_offset); }

void Ladder::OnCreated() {
  collide = GetComponentInChildren<Collider>();
  GetComponent<Selectable>()->onUse.Add(this, &Ladder::ClimbLadder);
  // One that the player places has its first frame as a ghost, somewhere else.
  if (const auto buildable = GetComponentInParent<Buildable>()) buildable->onBuild.Add(this, &Ladder::FindBlockedSides);
}

void Ladder::OnFirstFrame() { FindBlockedSides(); }

void Ladder::FindBlockedSides() {
  // The ray runs 1 m out from half a metre above the foot. Triggers are ignored, so that a mere
  // zone does not count as a wall.
  const auto is_blocked = [this](Vec3 side) {
    return Physics::Raycast({Position() + kUp * kRoomHeight, side}, kRoomDepth, kAllLayers, Triggers::kIgnore)
        .has_value();
  };
  front_blocked = is_blocked(Forward());
  back_blocked = is_blocked(-Forward());
}

void Ladder::ClimbLadder(Ref<PlayerCharacter> player) {
  if (const auto climbing = player->Climbing()) climbing->Climb(this);
}

Bounds Ladder::GetBounds() const { return collide->WorldBounds(); }

// For a ladder at the origin with forward (0, 0, 1), a player at (2, 0, -3) gives (0, 0, -3).
Vec3 Ladder::GetOffsetDir(Vec3 player_pos) const { return Project(player_pos - Position(), Forward()); }

// A direction square to the forward axis has a dot product of 0 and is answered with the back.
bool Ladder::IsSideBlocked(Vec3 dir) const { return Dot(dir, Forward()) > 0 ? front_blocked : back_blocked; }

}  // namespace Thornvale

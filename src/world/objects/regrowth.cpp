/*
 * Plans a successor for an object when it dies, is destroyed or first appears, and later turns the
 * stored plan into a live object. Planning chooses the row, checks the crowd and finds a spot,
 * then writes all of it to the save. Growing is static and works from that record alone, so the
 * object that left it need not exist any more. The chance is rolled when growing, not when
 * planning.
 */
#include "world/objects/regrowth.h"

#include "data/assets/spawn_data.h"
#include "data/items/craft_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/game/scene_nav.h"
#include "survival/tools/physics_tool.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/spawnable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kPositionTries = 10;
constexpr float kGroundSearchHeight = 10;
constexpr float kGroundTolerance = 0.5f;
constexpr float kSmallestScale = 0.75f;
constexpr float kLargestScale = 1.25f;
/// The layers of what moves about: the player, creatures, dropped items, arrows and other shots.
constexpr LayerMask kPassing = LayerMask::Of(10, 12, 13, 16, 17);

}  // namespace

ENGINE_REGISTER(Regrowth);

void Regrowth::Describe(Type<Regrowth>& type) {
  type.Field("type", &Regrowth::type);
  type.Field("spawn_data", &Regrowth::spawn_data);
  type.Field("range", &Regrowth::range);
  type.Field("max", &Regrowth::max);
  type.Field("probability", &Regrowth::probability);
  type.Field("duration", &Regrowth::duration);
  type.Field("valid_floor", &Regrowth::valid_floor);
  type.Field("random_rotation", &Regrowth::random_rotation);
  type.Field("random_scale", &Regrowth::random_scale);
}

void Regrowth::OnCreated() {
  SavedComponent::OnCreated();
  // The other type plans from `OnFirstFrame` and needs no listeners.
  if (type != RegrowthType::OnDeath) return;
  if (const auto destruct = GetComponent<Destructible>()) destruct->onDeath.Add(this, &Regrowth::CreateRegrowth);
  if (const auto item = GetComponent<Item>()) item->onDestroy.Add(this, &Regrowth::CreateRegrowth);
}

void Regrowth::OnFirstFrame() {
  if (type == RegrowthType::OnCreate) CreateRegrowth();
}

// Without `spawn_data`, an object that has no `SObject` component yields nothing, and then no
// record is made.
Ref<IdData> Regrowth::RowToGrow() const {
  if (spawn_data) return spawn_data;
  const auto sobject = GetComponent<SObject>();
  return sobject ? sobject->GetData() : nullptr;
}

void Regrowth::CreateRegrowth() {
  const Ref<IdData> row = RowToGrow();
  // The uid is the key of the record, so an object without one cannot plan. One that already has a
  // record waiting stops here too, which makes a second call harmless, as when both events above
  // fire.
  if (!row || !HasUID() || PlayerData::Get()->HasWorldRegrowth(GetUID())) return;
  // With `max` 5, four neighbours still allow a record and five do not. The count is taken only
  // now; `SpawnRegrowth` does not repeat it.
  if (SObject::CountSceneObjects(row, Position(), range) >= max) return;
  const std::optional<Vec3> spot = FindPosition();
  if (!spot) return;

  // A random rotation keeps the object's pitch, turns it freely about the vertical and drops its
  // roll. Otherwise the whole rotation is carried over.
  const Quat rot = random_rotation ? Euler(Owner()->EulerAngles().x, Random::Range(0.0f, 360.0f), 0) : Rotation();
  const float scale = random_scale ? Random::Range(kSmallestScale, kLargestScale) : 1;
  CreateRegrowthData(GetUID(), row->id, SceneNav::GetCurrentScene(), *spot, rot, valid_floor, scale, duration,
                     probability);
}

std::optional<Vec3> Regrowth::FindPosition() const {
  // The ground is sought from high above, so that a spot under a fence, a roof or a tree does not count: what grows
  // there would stand inside it, and the same probe would find no ground when the spot comes due.
  const auto clear_ground = [this](Vec3 pos) {
    return PhysicsTool::FindGroundPosition(pos, kGroundSearchHeight, valid_floor);
  };
  for (int attempt = 0; attempt < kPositionTries; ++attempt) {
    if (const auto spot = clear_ground(RandomPointAround(Position(), 0, range))) return spot;
  }
  return clear_ground(Position());
}

// Falls back to the height of `pos` itself where no valid ground is found.
float Regrowth::FindYPosition(Vec3 pos) const {
  return PhysicsTool::FindGroundPosition(pos, kGroundSearchHeight, valid_floor).value_or(pos).y;
}

// Uses the tolerance of 0.5 instead of the search height of 10, so it is stricter about height
// than `FindPosition`.
bool Regrowth::IsPositionValid(Vec3 pos) const {
  return PhysicsTool::FindGroundPosition(pos, kGroundTolerance, valid_floor).has_value();
}

// `layer` is stored as a signed number; `SpawnRegrowth` casts it back to unsigned, which restores
// the same mask bits.
std::shared_ptr<RegrowthData> Regrowth::CreateRegrowthData(const std::string& uid, const std::string& id,
                                                           const std::string& scene, Vec3 pos, Quat rot,
                                                           LayerMask layer, float scale, float duration,
                                                           float probability) {
  auto record = std::make_shared<RegrowthData>(RegrowthData{.data_id = id,
                                                            .uid = uid,
                                                            .scene = scene,
                                                            .pos = pos,
                                                            .rot = rot,
                                                            .layer = static_cast<int>(layer.bits),
                                                            .scale = scale,
                                                            .time = duration,
                                                            .probability = probability});
  PlayerData::Get()->AddWorldRegrowth(uid, record);
  return record;
}

Ref<SceneObject> Regrowth::SpawnRegrowth(const RegrowthData& data) {
  const LayerMask floor(static_cast<uint32_t>(data.layer));
  // For a spot at height 3 the ray starts at 13 and ends at -7, so ground that lies somewhat
  // higher or lower than planned is still found.
  const auto hit = PhysicsTool::RaycastCollisionLayer(Vec3(data.pos) + kUp * kGroundSearchHeight,
                                                      kDown * (2 * kGroundSearchHeight), ~kPassing);
  // The first thing hit has to be valid floor itself. Anything built over the spot since the
  // planning is hit first and prevents the growth.
  if (!hit || !floor.Contains(hit->object->Layer())) return nullptr;
  // With a probability of 0.5 a roll of 0.3 grows and a roll of 0.5 does not; a probability of 0
  // never grows.
  if (Random::Value() >= data.probability || data.scene != SceneNav::GetCurrentScene()) return nullptr;

  // The id may name a craft row or a spawn row, and craft rows are tried first.
  if (const auto object = Craftable::Create(CraftData::Get(data.data_id), data.pos)) {
    object->SetRotation(data.rot);
    // The stored scale multiplies the object's own, so a template scaled to 2 with a factor of
    // 0.75 ends at 1.5.
    object->SetLocalScale(object->LocalScale() * data.scale);
    return object;
  }
  const Ref<SpawnData> row = SpawnData::Get(data.data_id);
  return row ? Spawnable::Create(row, data.pos, data.rot, data.scale) : nullptr;
}

}  // namespace Thornvale

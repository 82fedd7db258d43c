/*
 * Makes structures from a data row and keeps them in step with their records in the save. A new
 * one starts in build mode without a record; when its build finishes, OnBuild writes the record
 * and binds the object to the uid it gets. A saved one comes back through Spawn, which binds to
 * the record that is already there instead of adding another.
 */
#include "world/objects/construction.h"

#include "data/assets/construction_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/game/scene_nav.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(Construction);

void Construction::Describe(Type<Construction>& type) {
  type.Field("m_说明", &Construction::m_说明);
  type.Field("data", &Construction::data);
  type.Field("m_设施操作图标偏移", &Construction::m_设施操作图标偏移);
  type.Method("f_旋转九十度", &Construction::f_旋转九十度);
  type.Method("f_说明", &Construction::f_说明);
}

Ref<Construction> Construction::CreateBuildMode(Ref<ConstructionData> row, Vec3 pos) {
  const Ref<SceneObject> prefab = row->construction_prefab;
  const auto construction = Instantiate(prefab, pos, prefab->Rotation())->GetComponent<Construction>();
  construction->data = row;
  // Set although no record exists yet, so that the first frame does not look the object up among
  // the removed ones.
  construction->was_spawned = true;
  return construction;
}

Ref<Construction> Construction::Create(Ref<ConstructionData> row, Vec3 pos) {
  return Create(row, pos, row->construction_prefab->Rotation());
}

Ref<Construction> Construction::Create(Ref<ConstructionData> row, Vec3 pos, Quat rot) {
  const Ref<Construction> construction = CreateBuildMode(row, pos);
  construction->Owner()->SetRotation(rot);
  // Comes after the rotation and the row are set: OnBuild stores the current rotation, and returns
  // without a record when there is no row.
  construction->GetBuildable()->FinishBuild();
  return construction;
}

Ref<Construction> Construction::Spawn(const std::string& uid, Ref<SceneObject> parent) {
  const auto record = PlayerData::Get()->GetConstructed(uid);
  if (!record || record->scene != SceneNav::GetCurrentScene()) return nullptr;
  const Ref<ConstructionData> row = ConstructionData::Get(record->construction_id);
  if (!row) return nullptr;

  const auto object = Instantiate(row->construction_prefab, record->pos, record->rot, parent);
  const auto construction = object->GetComponent<Construction>();
  construction->data = row;
  construction->BindToRecord(uid);
  return construction;
}

void Construction::OnCreated() {
  // The base looks up the siblings that the next two lines test, so it has to run first.
  Registered::OnCreated();
  if (GetBuildable()) GetBuildable()->onBuild.Add(this, &Construction::OnBuild);
  if (GetSelectable()) GetSelectable()->onDestroy.Add(this, &Construction::OnDeath);
}

void Construction::OnBuild() {
  if (!data) return;
  const std::string scene = SceneNav::GetCurrentScene();
  BindToRecord(PlayerData::Get()->AddConstruction(data->id, scene, Position(), Rotation(), data->durability)->uid);
}

void Construction::OnDeath() {
  CountKill();
  PlayerData::Get()->RemoveConstruction(GetUID());
  MarkRemovedIfPlaced();
}

void Construction::Kill() {
  // Destroy works through a sibling. A structure with neither of these would stay in the world, so
  // its object is removed directly.
  if (GetDestructible() || GetSelectable()) {
    Destroy();
  } else {
    engine::Destroy(Owner());
  }
}

void Construction::f_旋转九十度() { Owner()->SetEulerAngles(Owner()->EulerAngles() + Vec3(0, 90, 0)); }

std::shared_ptr<BuiltConstructionData> Construction::SaveData() const {
  return PlayerData::Get()->GetConstructed(GetUID());
}

}  // namespace Thornvale

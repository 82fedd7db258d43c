/*
 * Describes the records of single world objects to the reflection system, one field at a time
 * under the member's name. The records hold plain values: ids as text, a scene name, and a
 * position with, in most of them, a rotation. They share no base type, so `uid`, `scene` and `pos`
 * are listed anew in each. A new member needs its own line here to become part of the description.
 */
#include "data/save/world_records.h"

#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

// The one record here without a rotation: a dropped stack keeps only its position.
void DroppedItemData::Describe(Type<DroppedItemData>& type) {
  type.Field("uid", &DroppedItemData::uid);
  type.Field("item_id", &DroppedItemData::item_id);
  type.Field("scene", &DroppedItemData::scene);
  type.Field("pos", &DroppedItemData::pos);
  type.Field("quantity", &DroppedItemData::quantity);
  type.Field("durability", &DroppedItemData::durability);
  // A moment in play time, not a remaining span, unlike `time` in `RegrowthData`.
  type.Field("DroppedTime", &DroppedItemData::DroppedTime);
}

void BuiltConstructionData::Describe(Type<BuiltConstructionData>& type) {
  type.Field("uid", &BuiltConstructionData::uid);
  type.Field("construction_id", &BuiltConstructionData::construction_id);
  type.Field("scene", &BuiltConstructionData::scene);
  type.Field("pos", &BuiltConstructionData::pos);
  type.Field("rot", &BuiltConstructionData::rot);
  type.Field("durability", &BuiltConstructionData::durability);
}

void SowedPlantData::Describe(Type<SowedPlantData>& type) {
  type.Field("uid", &SowedPlantData::uid);
  type.Field("plant_id", &SowedPlantData::plant_id);
  type.Field("scene", &SowedPlantData::scene);
  type.Field("pos", &SowedPlantData::pos);
  type.Field("rot", &SowedPlantData::rot);
  type.Field("growth_stage", &SowedPlantData::growth_stage);
}

void TrainedCharacterData::Describe(Type<TrainedCharacterData>& type) {
  type.Field("uid", &TrainedCharacterData::uid);
  type.Field("character_id", &TrainedCharacterData::character_id);
  type.Field("scene", &TrainedCharacterData::scene);
  type.Field("pos", &TrainedCharacterData::pos);
  type.Field("rot", &TrainedCharacterData::rot);
}

// `id` names the row that the object was made from, while `uid` names the single object, so
// several records may share an `id`.
void SpawnedData::Describe(Type<SpawnedData>& type) {
  type.Field("id", &SpawnedData::id);
  type.Field("uid", &SpawnedData::uid);
  type.Field("scene", &SpawnedData::scene);
  type.Field("pos", &SpawnedData::pos);
  type.Field("rot", &SpawnedData::rot);
  type.Field("scale", &SpawnedData::scale);
}

// Holds no id of a row or template, because the object comes with its scene and only its pose has
// to be recorded.
void SceneObjectData::Describe(Type<SceneObjectData>& type) {
  type.Field("uid", &SceneObjectData::uid);
  type.Field("scene", &SceneObjectData::scene);
  type.Field("pos", &SceneObjectData::pos);
  type.Field("rot", &SceneObjectData::rot);
}

void RegrowthData::Describe(Type<RegrowthData>& type) {
  type.Field("data_id", &RegrowthData::data_id);
  type.Field("uid", &RegrowthData::uid);
  type.Field("scene", &RegrowthData::scene);
  type.Field("pos", &RegrowthData::pos);
  type.Field("rot", &RegrowthData::rot);
  type.Field("layer", &RegrowthData::layer);
  type.Field("scale", &RegrowthData::scale);
  // Counts in game hours, whereas `DroppedTime` above counts in seconds of play time.
  type.Field("time", &RegrowthData::time);
  type.Field("probability", &RegrowthData::probability);
}

}  // namespace Thornvale

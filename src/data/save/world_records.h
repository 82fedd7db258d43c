#pragma once

#include <string>

#include "data/save/pose_data.h"

// What a save remembers of single world objects. Each record takes effect only in the scene that it names.

namespace Thornvale {

/// A stack lying on the ground.
struct DroppedItemData {
  std::string uid;
  std::string item_id;
  std::string scene;
  Vector3Data pos;
  int quantity = 0;
  float durability = 0;
  float DroppedTime = 0;  ///< The save's play time when it was dropped, in seconds.

  static void Describe(engine::Type<DroppedItemData>& type);
};

/// A construction that the player built.
struct BuiltConstructionData {
  std::string uid;
  std::string construction_id;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  float durability = 0;

  static void Describe(engine::Type<BuiltConstructionData>& type);
};

/// A plant that the player sowed.
struct SowedPlantData {
  std::string uid;
  std::string plant_id;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  int growth_stage = 0;

  static void Describe(engine::Type<SowedPlantData>& type);
};

/// A creature that the player released or tamed.
struct TrainedCharacterData {
  std::string uid;
  std::string character_id;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;

  static void Describe(engine::Type<TrainedCharacterData>& type);
};

/// An object that was made from a `SpawnData` row.
struct SpawnedData {
  std::string id;  ///< Of that row.
  std::string uid;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  float scale = 0;

  static void Describe(engine::Type<SpawnedData>& type);
};

/// Where an object that came with its scene has moved to.
struct SceneObjectData {
  std::string uid;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;

  static void Describe(engine::Type<SceneObjectData>& type);
};

/// An object that waits to grow back.
struct RegrowthData {
  std::string data_id;
  std::string uid;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  int layer = 0;  ///< Of the ground that it grows on.
  float scale = 0;
  float time = 0;  ///< Game hours left.
  float probability = 0;

  static void Describe(engine::Type<RegrowthData>& type);
};

}  // namespace Thornvale

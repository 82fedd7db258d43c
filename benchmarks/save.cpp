#include "budget.h"
#include "data/save/player_data.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "support/fixture.h"

namespace {

using namespace engine;
using Thornvale::PlayerData;

constexpr int kWorldRecords = 2000;
constexpr int kRecordKinds = 4;

/// Saves a game with a full world once, and answers its file.
std::filesystem::path SaveFullWorld() {
  const auto save = PlayerData::NewGame("full");
  for (int i = 0; i < kWorldRecords / kRecordKinds; ++i) {
    const Vec3 place(i, 0, -i);
    save->AddDroppedItem("木材", "避难所", place, 3, 10);
    save->AddConstruction("木墙", "避难所", place, kIdentity, 100);
    save->AddPlant("玉米", "避难所", place, kIdentity, 1);
    save->AddSpawnedObject("岩石", "避难所", place, kIdentity, 1);
  }
  if (!save->Save()) throw Error("the save was not written");
  return Platform::DataFolder() / "full.survival";
}

void SaveTheGame(TimedLoop& loop) {
  SaveFullWorld();
  for ([[maybe_unused]] auto iteration : loop) benchmark::DoNotOptimize(PlayerData::Get()->Save());
}

void WriteItsBytes(TimedLoop& loop) {
  const std::filesystem::path file = SaveFullWorld();
  const std::string bytes = Files::Read(file);
  for ([[maybe_unused]] auto iteration : loop) Files::Replace(file, bytes);
}

const Budget kSave("save", AtMost(5), SaveTheGame, WriteItsBytes);

}  // namespace

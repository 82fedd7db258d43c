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

/// By the wall clock, which is what the player waits for. Saving turns the world into its bytes, which takes about
/// 0.7 ms on the processor, and then writes them as the baseline does, which takes about 1 ms, three quarters of it
/// waiting for the disk. The processor's quarter is the kernel's work for the file system, and it moves by a fifth with
/// the processor that does it and with whatever else is writing: timed by the processor, the baseline would be that
/// quarter alone, and the ratio would move with it. Saving reads about 1.8 times the writing; at 2.5, turning the world
/// into bytes would take about twice as long as now.
const Budget kSave("save", AtMost(2.5), SaveTheGame, WriteItsBytes, Clock::kWall);

}  // namespace

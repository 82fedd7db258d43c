/*
 * Follows a game from memory to disk and back. PlayerData::Get answers with the current record, or
 * reads the last save, or else starts a new game; Save writes it as `<name>.survival` in the data
 * folder through SaveTool, and Unload drops the record so that the next Get must read the file.
 * Tests of loading therefore save, unload and get again, in that order. A file that cannot be used
 * is moved aside to `.old` when the new game is first saved. The UniqueID tests at the end check
 * the values that scene objects keep in the same record.
 */
#include "data/items/inventory_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/save/save_tool.h"
#include "data/save/shop_data.h"
#include "data/save/unique_id.h"
#include "data/settings/asset_manager.h"
#include "data/tools/bug.h"
#include "data/tools/custom_tools.h"
#include "data/tools/error_windows.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "support/failing_disk.h"
#include "support/item_rows.h"

namespace Thornvale {
namespace {

using namespace engine;
using support::AddItemRow;
using testing::AnyOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::MatchesRegex, testing::Ne,
    testing::Not;

std::filesystem::path DataFile(const std::string& name = "player.survival") { return Platform::DataFolder() / name; }

// Failures show their message in this text, so a test must build the window before it provokes
// one.
Ref<ui::Text> AddWarningWindow() {
  return support::Build<ui::Text>("{active: false, components: {Rect: {}, Text: {}, ErrorWindows: {content: .}}}");
}

// The amount of gold marks a save, so that a test can tell which one it reads later. A failed
// ASSERT returns from this helper only, and the calling test goes on.
void SaveWithGold(int gold) {
  PlayerData::Get()->m_金币 = gold;
  ASSERT_TRUE(PlayerData::Get()->Save());
}

// Puts at least one entry into each table of the save and of its first character. The round trip
// below fails on a table that prints as empty, so a new table needs an entry here.
void FillEveryKindOfRecord(PlayerData& save) {
  const Vec3 place(1, 2.5f, -3);
  const Quat turn = Euler(10, 20, 30);
  save.f_当日广告播放量增加(2);
  *save.shop = {{1.5f}, {2.5f}, {std::make_shared<ShopItemData>(ShopItemData{"wood", 3})}};
  *save.fieldEventData = {1, {std::make_shared<EventBaseData>(EventBaseData{"raid", 4})}, {"x"}, 1, 2, 3};
  save.GetInventory(InventoryType::Inventory, 0)->AddItemAt("wood", 4, 2, 0.5f, "stack", 6);
  save.SetCustomInt("i", 1);
  save.SetCustomFloat("f", 0.1f);
  save.SetCustomString("s", "文字");
  save.RemoveObject("gone");
  save.HideObject("hidden");
  save.AddDroppedItem("wood", "避难所", place, 3, 4);
  save.AddConstruction("wall", "避难所", place, turn, 5);
  save.AddPlant("corn", "避难所", place, turn, 2);
  save.AddCharacter("dog", "避难所", place, turn);
  save.AddSpawnedObject("rock", "避难所", place, turn, 1.5f);
  save.SetCharacterPosition("deer", "荒野", place, turn);
  save.AddWorldRegrowth(
      "tree", std::make_shared<RegrowthData>(RegrowthData{"oak", "tree", "荒野", place, turn, 9, 1, 2, 0.5f}));

  PlayerCharacterData& player = *save.GetPlayerCharacter(0);
  player.position = place;
  player.GainXP("fishing", 120);
  player.SetAttributeValue(AttributeType::生命, 40, 100);
  player.attributesMax[AttributeType::生命] = 100;
  player.AddTimedBonus(BonusType::抗寒, 2, 3);
  player.AddCraftCount("axe");
  player.AddKillCount("wolf", 2);
  player.UnlockID("axe");
  player.AddPet("pet", "dog");
}

TEST(Save, EveryKindOfRecordComesBackEqual) {
  AddItemRow("wood");
  const auto saved = PlayerData::Get();
  FillEveryKindOfRecord(*saved);
  ASSERT_TRUE(saved->Save());
  PlayerData::Unload();

  const auto loaded = PlayerData::Get();
  // The two records are different objects, so they are compared by their text.
  const std::string text = CustomTools::类转字符(*loaded);
  EXPECT_NE(loaded, saved);
  EXPECT_EQ(text, CustomTools::类转字符(*saved));
  EXPECT_THAT(text, Not(AnyOf(HasSubstr("{}"), HasSubstr("[]")))) << "some table was left empty";
  // The dropped stack that was read back still holds its number, so the next one gets wood_1 and
  // does not replace it.
  EXPECT_EQ(loaded->AddDroppedItem("wood", "", kZero, 1, 1)->uid, "wood_1");
  EXPECT_TRUE(loaded->Save()) << "a game that was read saves again";
}

TEST(Save, ANewGameIsOnDiskOnlyOnceItIsSaved) {
  EXPECT_EQ(PlayerData::Get()->m_金币, 1000);
  EXPECT_FALSE(PlayerData::HasLastSave());

  ASSERT_TRUE(PlayerData::Save("second", PlayerData::Get()));
  EXPECT_EQ(PlayerData::GetLastSave(), "second");
  EXPECT_TRUE(PlayerData::isData());
  EXPECT_THAT(SaveTool::GetAllSave(PlayerData::extension), ElementsAre("second.survival"));

  PlayerData::Get()->m_金币 = 5;
  // Loading the name that is already current gives the record in memory, with the unsaved 5, and
  // does not read the file. Only after the cache is reset does the 5 disappear.
  EXPECT_EQ(PlayerData::Load("second")->m_金币, 5);
  PlayerData::f_重置存档缓存();
  EXPECT_EQ(PlayerData::Get()->m_金币, 1000);

  PlayerData::Delete("second");
  EXPECT_FALSE(PlayerData::HasLastSave());
}

TEST(Save, NamesThatAreBlankOrLeaveTheFolderTouchNothing) {
  // Lies beside the data folder, where a name that climbs out of it would write or delete.
  Files::Replace(DataFile("../outside"), "bytes");

  for (const char* name : {"", "  ", "..", "../outside"}) {
    EXPECT_FALSE(PlayerData::Save(name, PlayerData::Get())) << name;
    SaveTool::DeleteFile(name);
  }
  EXPECT_THAT(Files::List(Platform::DataFolder()), IsEmpty());
  EXPECT_TRUE(Files::Exists(DataFile("../outside")));
}

TEST(Save, ALastSaveNameThatCannotBeAFileGivesWayToTheUsualOne) {
  for (const char* stored : {"../outside", "  "}) {
    Preferences::SetString(PlayerData::last_save_id, stored);
    EXPECT_EQ(PlayerData::GetLastSave(), "player") << stored;
  }
  // The preference still holds the blank name at this point, yet the game is saved as
  // player.survival.
  ASSERT_TRUE(PlayerData::Get()->Save());
  EXPECT_TRUE(Files::Exists(DataFile()));
}

TEST(Save, AFailedWriteWarnsAndLeavesTheEarlierSave) {
  const Ref<ui::Text> warning = AddWarningWindow();
  SaveWithGold(7);
  PlayerData::Get()->m_金币 = 8;

  // Must come after the good save of 7. It lives until the test ends, so the earlier save is also
  // read back while it is in force.
  const support::FailingDisk disk(3);
  EXPECT_FALSE(PlayerData::Get()->Save());
  EXPECT_EQ(warning->text, "数据存档错误！");
  PlayerData::Unload();
  EXPECT_EQ(PlayerData::Get()->m_金币, 7);
}

TEST(Save, EachDamagedFileIsKeptBeforeANewGameOverwritesIt) {
  const Ref<ui::Text> warning = AddWarningWindow();
  for (const char* damaged : {"first", "second"}) {
    Files::Replace(DataFile(), damaged);
    // Without this, Get would answer from memory and never meet the damaged bytes.
    PlayerData::Unload();
    EXPECT_TRUE(PlayerData::Get()->IsNewGame());
    // Saving the new game is what moves the damaged file aside. In the second round `.old` is
    // taken, so the file becomes `.old2` and the first one survives.
    SaveWithGold(7);
  }

  EXPECT_EQ(warning->text, "加载数据时出错");
  EXPECT_EQ(Files::Read(DataFile("player.survival.old")), "first");
  EXPECT_EQ(Files::Read(DataFile("player.survival.old2")), "second");
}

TEST(Save, NoCutOfAWrittenSaveLoadsAndAnotherRecordIsNoSave) {
  AddItemRow("wood");
  FillEveryKindOfRecord(*PlayerData::Get());
  ASSERT_TRUE(PlayerData::Get()->Save());
  const std::string whole = Files::Read(DataFile());
  // The whole file must load, or the errors below would prove nothing about the cuts.
  ASSERT_TRUE(SaveTool::LoadFile<PlayerData>("player.survival"));

  // Tries each shorter length, from the empty file to one byte less than the whole. A cut that
  // read without an error would give the player a game with parts missing.
  for (size_t length = 0; length < whole.size(); ++length) {
    ASSERT_THROW(Nrbf::Read<PlayerData>(std::string_view(whole).substr(0, length)), Error)
        << "the first " << length << " of " << whole.size() << " bytes read as a save";
  }

  const Ref<ui::Text> warning = AddWarningWindow();
  // This file is well formed but holds an inventory where a game belongs. It is treated like a
  // damaged one: a warning, a new game, and the old bytes kept.
  ASSERT_TRUE(SaveTool::SaveFile("player.survival", *PlayerData::Get()->GetInventory(InventoryType::Storage, "chest")));
  const std::string chest = Files::Read(DataFile());
  PlayerData::Unload();
  EXPECT_TRUE(PlayerData::Get()->IsNewGame());
  EXPECT_EQ(warning->text, "加载数据时出错");
  SaveWithGold(7);
  EXPECT_EQ(Files::Read(DataFile("player.survival.old")), chest);
}

TEST(Save, LoadingAMissingSaveDropsTheRecordOfAnother) {
  SaveWithGold(7);
  // Afterwards no record is current, so Get goes back to the last save, whose name the failed load
  // has not changed.
  EXPECT_EQ(PlayerData::Load("missing"), nullptr);
  EXPECT_FALSE(PlayerData::IsLoaded());
  EXPECT_EQ(PlayerData::Get()->m_金币, 7) << "the last save is read again";
}

// The slash makes the name unusable as a file, so nothing is written and the last save stays
// "player". Play still goes on with the record that was passed, under its new name.
TEST(Save, AnUnwritableNameStillMakesTheRecordCurrent) {
  const auto other = std::make_shared<PlayerData>("other");
  EXPECT_FALSE(PlayerData::Save("a/b", other));
  EXPECT_EQ(PlayerData::Get(), other);
  EXPECT_EQ(other->filename, "a/b");
  EXPECT_EQ(PlayerData::GetLastSave(), "player");
  EXPECT_THAT(Files::List(Platform::DataFolder()), Not(testing::Contains(HasSubstr("survival"))));
}

TEST(Save, AnIncompatibleVersionIsReplacedAndKeptButAnAbandonedGameIsNot) {
  SaveWithGold(7);
  // Here the player gives up a game that could be read, so the save of 8 simply overwrites the 7.
  PlayerData::NewGame();
  SaveWithGold(8);
  EXPECT_FALSE(SaveTool::DoesFileExist("player.survival.old"));

  // From here on the file on disk counts as too old. Get starts a new game with 1000, and the save
  // of 9 then moves the 8 to `.old`.
  AssetManager::Instance()->m_不兼容版本 = 1;
  Platform::SetApplication({.version = "2.0"});
  PlayerData::Unload();
  EXPECT_EQ(PlayerData::Get()->m_金币, 1000);
  SaveWithGold(9);
  EXPECT_EQ(SaveTool::LoadFile<PlayerData>("player.survival.old")->m_金币, 8);
}

TEST(Save, AnUnreadableVersionIsFatal) {
  PlayerData::Get()->version = "1.0.beta";

  // The version must be made of numbers. "beta" is none, so the result is 0 and the text is
  // recorded as an error.
  EXPECT_EQ(PlayerData::Get()->m_版本号(), 0);
  EXPECT_EQ(BUG::bugInfo, "版本号错误 1.0.beta");
}

TEST(Save, ASaveFromBeforeMostMembersExistedLoadsWithTheRestOfANewGame) {
  using namespace std::string_literals;
  // Copies the integer as it lies in memory, which matches the file's byte order on a
  // little-endian machine.
  const auto int32 = [](int32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
  // A single byte holds the length, which suffices below 128 bytes. It counts bytes, not
  // characters: "m_金币" has 4 characters and 8 bytes in UTF-8.
  const auto text = [](const std::string& value) { return static_cast<char>(value.size()) + value; };
  // Header, library, then the record with three members (two texts and an integer) and their values.
  Files::Replace(DataFile(), "\x00"s + int32(1) + int32(-1) + int32(1) + int32(0) + "\x0c" + int32(2) + text("Game") +
                                 "\x05" + int32(1) + text("Thornvale.PlayerData") + int32(3) + text("filename") +
                                 text("version") + text("m_金币") + "\x01\x01\x00\x08"s + int32(2) + "\x06" + int32(3) +
                                 text("player") + "\x06" + int32(4) + text("0.9") + int32(1234) + "\x0b");

  const auto save = PlayerData::Get();
  EXPECT_EQ(save->m_金币, 1234);
  EXPECT_EQ(save->version, "0.9");
  // Members that the file lacks keep the value of a new game, and tables it lacks must be usable
  // at once, as the next calls try.
  EXPECT_EQ(save->m_金玉米, 20);
  EXPECT_TRUE(save->shop && save->fieldEventData);
  EXPECT_FALSE(save->IsObjectHidden("door"));
  save->GetInventory(InventoryType::Inventory, 0)->AddItemAt("wood", 0, 2, 1, "stack", 0);
  ASSERT_TRUE(save->Save());

  PlayerData::Unload();
  EXPECT_EQ(PlayerData::Get()->m_金币, 1234);
  EXPECT_EQ(PlayerData::Get()->GetInventory(InventoryType::Inventory, 0)->CountItem("wood"), 2);
  EXPECT_FALSE(SaveTool::DoesFileExist("player.survival.old")) << "a readable save is not a new game";
}

TEST(Save, LoadingRepairsMissingParts) {
  PlayerData broken;
  broken.version = "1.0";
  broken.dropped_items["none"] = nullptr;
  broken.GetInventory(InventoryType::Storage, "chest")->items[0] = nullptr;
  // Written by SaveTool directly, so `broken` does not become the current record and Get has to
  // load it.
  SaveTool::SaveFile("player.survival", broken);

  const auto save = PlayerData::Get();
  EXPECT_TRUE(save->shop && save->fieldEventData);
  EXPECT_TRUE(save->dropped_items.empty());
  // Null entries are dropped, but the chest that held one remains.
  EXPECT_TRUE(save->inventories.Get("chest")->items.empty());
}

TEST(Save, ADroppedStackNeverTakesAnothersRecordButABackpackKeepsItsUid) {
  AddItemRow("wood");
  AddItemRow("pack", "type: Equipment, bag_size: 4");
  const auto save = PlayerData::Get();
  const auto drop = [&](const char* item_id, const char* uid) {
    return save->AddDroppedItem(item_id, "", kZero, 1, 1, uid)->uid;
  };

  // A free uid is kept as asked. The second wood asks for one in use and gets the next number,
  // while the pack, which has a bag_size, keeps "mine" both times.
  EXPECT_EQ(drop("wood", "wood_0"), "wood_0");
  EXPECT_EQ(drop("wood", "wood_0"), "wood_1");
  EXPECT_EQ(drop("pack", "mine"), "mine");
  EXPECT_EQ(drop("pack", "mine"), "mine");
}

TEST(Save, ShowsItsClockAndDamageReduction) {
  PlayerData save;
  // Minutes are cut off, not rounded: 23.999 hours are 59.94 minutes past 23, shown as 23:59 and
  // not as 24:00.
  for (const auto& [hours, text] : {std::pair(0.f, "0:00"), {6.25f, "6:15"}, {23.999f, "23:59"}}) {
    save.day_time = hours;
    EXPECT_EQ(save.f_显示当天时间(), text);
  }
  save.m_角色免伤 = 0.35f;
  EXPECT_EQ(save.m_角色免伤描述(), "35%");
  // The reduction in force stops at 0.8, whatever is stored.
  save.m_角色免伤 = 0.95f;
  EXPECT_EQ(save.f_当前免伤值(), 0.8f);
}

TEST(UniqueID, KeepsValuesAndTheHiddenStateUnderItsUid) {
  const auto door = support::Build<UniqueID>("components: {UniqueID: {unique_id: abc}}");
  const auto nameless = support::Build<UniqueID>("components: {UniqueID: {}}");
  // The nameless object takes the same calls but leaves no trace, since it has no uid to store
  // under. Only the door's key appears.
  for (const Ref<UniqueID> object : {door, nameless}) {
    object->SetCustomInt("timer", 4);
    object->Hide();
  }
  EXPECT_THAT(PlayerData::Get()->unique_ids.Keys(), ElementsAre("abc_timer"));
  door->RemoveAllSubUIDs();
  EXPECT_FALSE(door->HasCustomInt("timer"));

  const auto successor = support::Build("components: {UniqueID: {unique_id: abc}}");
  // The hidden state outlives both the door and the removal of its values. The step lets the
  // destruction and the successor's start take effect, after which the successor is switched off
  // and found under the uid.
  Destroy(door->Owner());
  support::Step();
  EXPECT_FALSE(successor->IsActiveSelf());
  EXPECT_EQ(UniqueID::GetByID("abc"), successor);
}

TEST(UniqueID, GenerateAllMendsDuplicatesAndRepeatsWithTheSeed) {
  const auto generate = [] {
    std::vector<Ref<UniqueID>> objects;
    for (const char* uid : {"a", "a", "''"}) {
      objects.push_back(
          support::Build<UniqueID>(fmt::format("{{name: rock, components: {{UniqueID: {{unique_id: {}}}}}}}", uid)));
    }
    // Seeded just before the ids are drawn, so that both runs of the lambda draw the same ones.
    Random::Seed(5);
    UniqueID::GenerateAll(objects);
    return std::vector{objects[0]->unique_id, objects[1]->unique_id, objects[2]->unique_id};
  };
  const std::vector<std::string> uids = generate();  // With no data row, they have no prefix.

  // The first "a" keeps its uid. The second and the empty one get new uids, which must differ from
  // each other.
  EXPECT_THAT(uids, ElementsAre("a", MatchesRegex("[A-Za-z0-9]{11,16}"), Ne(uids[1])));
  EXPECT_EQ(generate(), uids);
}

}  // namespace
}  // namespace Thornvale

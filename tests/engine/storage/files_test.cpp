/*
 * Checks that replacing a file is all or nothing, and that stored preferences survive a broken
 * write. A FailingDisk in scope makes the disk operation with a chosen index fail, and loops count
 * that index up so that the break falls at one point after another. What is then read back must be
 * the old or the new content.
 */
#include "engine/storage/files.h"

#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "support/failing_disk.h"
#include "support/fixture.h"

namespace engine {
namespace {

using testing::AnyOf, testing::ElementsAre;

TEST(Files, WhicheverOperationFailsTheFileIsTheOldOrTheNewOneWhole) {
  const std::filesystem::path path = support::ScratchFolder() / "new folder" / "file";
  const std::string old_bytes(100, 'o');
  const std::string new_bytes(100, 'n');
  const std::vector<std::string> operations = {"open",   "write", "write", "sync", "close",
                                               "rename", "open",  "sync",  "close"};
  // Through index 5 the old bytes must remain. A break at 6, 7 or 8 comes after the rename, so
  // Replace throws although the new bytes are already in place.
  constexpr size_t kRename = 5;

  for (size_t failing = 0; failing < operations.size(); ++failing) {
    SCOPED_TRACE(failing);
    Files::Replace(path, old_bytes);
    const support::FailingDisk disk(failing);

    EXPECT_THROW(Files::Replace(path, new_bytes), Error);
    EXPECT_EQ(Files::Read(path), failing <= kRename ? old_bytes : new_bytes);
    EXPECT_THAT(Files::List(path.parent_path()), ElementsAre("file"));
  }

  // Index 9 lies past the last operation, so nothing fails and the recorded names confirm the list
  // on which kRename depends.
  const support::FailingDisk disk(operations.size());
  Files::Replace(path, new_bytes);
  EXPECT_EQ(disk.operations, operations);
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
  for (const std::string_view name : {"", " \t", ".", "..", "../save", "/save", "a\\b"}) {
    EXPECT_FALSE(Files::IsPlainName(name)) << name;
  }
  // The explicit length keeps the zero byte in the view; a bare literal would end after "a".
  EXPECT_FALSE(Files::IsPlainName(std::string_view("a\0b", 3)));
  EXPECT_TRUE(Files::IsPlainName("存档 1.survival"));
}

TEST(Preferences, OutliveTheRunWithOneValueToAKey) {
  Preferences::SetInt("隐私", 1);
  Preferences::SetString("name", "player");
  Preferences::SetInt("speed", 7);
  Preferences::SetFloat("speed", 2.5f);
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetInt("隐私"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "player");
  EXPECT_EQ(Preferences::GetFloat("speed"), 2.5f);
  EXPECT_EQ(Preferences::GetInt("speed", -1), -1);
  EXPECT_FALSE(Preferences::Has("other"));
}

TEST(Preferences, WhicheverOperationFailsTheOthersSurviveAndTheValueHoldsForTheRun) {
  Preferences::SetString("name", "player");
  for (size_t failing = 0;; ++failing) {
    Preferences::SetInt("level", 1);
    const support::FailingDisk disk(failing);
    Preferences::SetInt("level", 2);
    // The loop ends at the first index that a complete SetInt never reaches, so it needs no count
    // of operations.
    if (!disk.HasFailed()) break;

    EXPECT_EQ(Preferences::GetInt("level"), 2);
    Preferences::Reload();
    // Whether 1 or 2 was stored depends on which side of the replacement the break fell.
    EXPECT_THAT(Preferences::GetInt("level"), AnyOf(1, 2));
    EXPECT_EQ(Preferences::GetString("name"), "player");
  }
}

TEST(Preferences, ADamagedFileGivesTheDefaults) {
  Files::Replace(Platform::DataFolder() / "preferences", "nonsense");

  EXPECT_EQ(Preferences::GetInt("level", 3), 3);
}

}  // namespace
}  // namespace engine

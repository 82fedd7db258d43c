// Which record is current, and how it gets to and from its file.

#include "data/save/player_data.h"

#include <utility>

#include "data/items/item_data.h"
#include "data/save/save_tool.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr char kDefaultSaveName[] = "player";

std::string FileOf(const std::string& save_name) { return save_name + PlayerData::extension; }

/// A save that could not be read or that another version made was not given up by the player, and may yet be rescued.
bool IsWorthKeeping(const std::string& file) {
  // No file means nothing to rescue, so the first save of a new game needs no copy.
  if (!SaveTool::DoesFileExist(file)) return false;
  const auto old = SaveTool::LoadFile<PlayerData>(file, SaveTool::OnFailure::kKeepQuiet);
  // With the game at version "1.3", a file from "1.2" or an unreadable one is kept, while one from
  // "1.3" may be overwritten.
  return !old || old->version != Platform::Application().version;
}

}  // namespace

std::shared_ptr<PlayerData> PlayerData::Get() {
  if (ItemData::GetAll().empty()) ItemData::Load("");
  return player_data ? player_data : LoadLast();
}

std::shared_ptr<PlayerData> PlayerData::NewGame(std::string name) {
  // The name is copied here and moved only in the next statement, so these two must stay in this
  // order.
  player_data = std::make_shared<PlayerData>(name);
  file_loaded = std::move(name);
  return player_data;
}

std::shared_ptr<PlayerData> PlayerData::NewGame() { return NewGame(GetLastSave()); }

std::shared_ptr<PlayerData> PlayerData::Load(std::string name) {
  if (player_data && file_loaded == name) return player_data;

  // A bad name or a failed read leaves no record held, which AutoLoad takes as its sign to begin a
  // new game.
  player_data = SaveTool::IsValidFilename(name) ? SaveTool::LoadFile<PlayerData>(FileOf(name)) : nullptr;
  if (player_data) {
    file_loaded = std::move(name);
    player_data->FixData();
  }
  return player_data;
}

std::shared_ptr<PlayerData> PlayerData::AutoLoad(const std::string& name) {
  if (!player_data) Load(name);
  // The new game replaces the old one in memory only. The file stays on disk until Save, which may
  // copy it first.
  if (!player_data || player_data->f_版本不兼容()) NewGame(name);
  return player_data;
}

std::shared_ptr<PlayerData> PlayerData::LoadLast() { return AutoLoad(GetLastSave()); }

bool PlayerData::Save(std::string name, std::shared_ptr<PlayerData> data) {
  if (!data || name.empty()) return false;
  // The stamps are set before writing so that they are part of the file.
  data->filename = name;
  data->last_save = Time::Date();
  data->version = Platform::Application().version;
  player_data = data;
  file_loaded = name;
  if (!SaveTool::IsValidFilename(name)) return false;
  SetLastSave(name);

  const std::string file = FileOf(name);
  // The tests run from cheap to costly, so an ordinary save does not read the old file first. If
  // the copy fails, the save is given up, because writing would destroy the only version of that
  // file.
  if (data->never_saved && IsWorthKeeping(file) && !SaveTool::KeepCopy(file)) return false;
  if (!SaveTool::SaveFile(file, *data)) return false;
  // Cleared only after a successful write, so a failed first save checks the old file again next
  // time.
  data->never_saved = false;
  return true;
}

// Writes under the name of the current record, not this object's own filename. After Unload that
// name is empty and the result is false. The object must be owned by a shared_ptr, or
// shared_from_this throws.
bool PlayerData::Save() { return Save(file_loaded, shared_from_this()); }

void PlayerData::Delete(std::string name) {
  // A deleted game that is current gives way to a fresh one of the same name, so a later save
  // cannot write the old progress back.
  if (file_loaded == name) NewGame(name);
  SaveTool::DeleteFile(FileOf(name));
}

void PlayerData::Unload() {
  player_data = nullptr;
  file_loaded.clear();
}

// Unlike Unload, this keeps file_loaded, which is why Load tests the pointer as well as the name.
void PlayerData::f_重置存档缓存() { player_data = nullptr; }

bool PlayerData::IsLoaded() { return player_data && !file_loaded.empty(); }

std::string PlayerData::GetLastSave() {
  // The preferences file can be edited or damaged; a name that cannot be a file's would leave a game that never saves.
  const std::string name = Preferences::GetString(last_save_id);
  return SaveTool::IsValidFilename(name) ? name : kDefaultSaveName;
}

void PlayerData::SetLastSave(const std::string& name) {
  if (SaveTool::IsValidFilename(name)) Preferences::SetString(last_save_id, name);
}

bool PlayerData::HasLastSave() { return HasSave(GetLastSave()); }

bool PlayerData::HasSave(const std::string& name) {
  return SaveTool::IsValidFilename(name) && SaveTool::DoesFileExist(FileOf(name));
}

bool PlayerData::isData() { return SaveTool::LoadFile<PlayerData>(FileOf(GetLastSave())) != nullptr; }

}  // namespace Thornvale

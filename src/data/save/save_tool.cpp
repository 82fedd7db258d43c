/*
 * Moves whole records between memory and files of the data folder, with `Nrbf` for the bytes and
 * `Files` for the disk. The header's templates turn a record type into a type description and an
 * untyped pointer, which `Load` and `Save` take. Names are checked before they are joined to the
 * folder. Exceptions in loading, saving and copying end here: they are logged and become null or
 * false.
 */
#include "data/save/save_tool.h"

#include <exception>

#include "data/tools/error_windows.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr char kCopyExtension[] = ".old";

std::filesystem::path PathOf(const std::string& name) { return Platform::DataFolder() / name; }

void ReportWriteFailure(const std::exception& error) {
  ErrorWindows::Log("数据存档错误！");
  Log::Warning("Error Saving Data {}", error.what());
}

/// The first name for a copy that would not overwrite a different, earlier one.
std::filesystem::path PathForCopy(const std::string& name, const std::string& bytes) {
  std::filesystem::path path = PathOf(name + kCopyExtension);
  // Stops at a free name or at a copy with the same bytes, so copying an unchanged file twice adds
  // no second copy. If a.old holds other bytes and a.old2 is free, the answer is a.old2.
  for (int number = 2; Files::Exists(path) && Files::Read(path) != bytes; ++number) {
    path = PathOf(name + kCopyExtension + std::to_string(number));
  }
  return path;
}

}  // namespace

bool SaveTool::IsValidFilename(const std::string& name) { return Files::IsPlainName(name); }

bool SaveTool::DoesFileExist(const std::string& name) { return IsValidFilename(name) && Files::Exists(PathOf(name)); }

void SaveTool::DeleteFile(const std::string& name) {
  if (DoesFileExist(name)) Files::Delete(PathOf(name));
}

std::vector<std::string> SaveTool::GetAllSave(const std::string& extension) {
  std::vector<std::string> names = Files::List(Platform::DataFolder());
  // The extension is matched as a plain ending and no dot is added: "old" would also match a file
  // named "gold".
  std::erase_if(names, [&](const std::string& name) { return !name.ends_with(extension); });
  return names;
}

bool SaveTool::KeepCopy(const std::string& name) {
  if (!IsValidFilename(name)) return false;
  try {
    const std::string bytes = Files::Read(PathOf(name));
    const std::filesystem::path copy = PathForCopy(name, bytes);
    Files::Replace(copy, bytes);
    Log::Warning("Kept the earlier {} as {}", name, copy.filename().string());
    return true;
  } catch (const std::exception& error) {
    ReportWriteFailure(error);
    return false;
  }
}

std::shared_ptr<void> SaveTool::Load(const std::string& name, const ValueType& type, OnFailure on_failure) {
  if (!DoesFileExist(name)) return nullptr;
  try {
    // `LoadFile` casts the result without a check, so `type` must describe the very `Record` that
    // it casts to.
    return Nrbf::Read(type, Files::Read(PathOf(name)));
  } catch (const std::exception& error) {
    // `kKeepQuiet` holds back only the window; the log line below is written either way.
    if (on_failure == OnFailure::kWarn) ErrorWindows::Log("加载数据时出错");
    Log::Warning("加载数据时出错 {}", error.what());
    return nullptr;
  }
}

bool SaveTool::Save(const std::string& name, const ValueType& type, const void* record) {
  if (!IsValidFilename(name)) return false;
  try {
    // The record is encoded in full before `Replace` is called, so one that fails to encode leaves
    // the earlier file untouched.
    Files::Replace(PathOf(name), Nrbf::Write(type, record));
    return true;
  } catch (const std::exception& error) {
    ReportWriteFailure(error);
    return false;
  }
}

}  // namespace Thornvale

/*
 * Reads whole files and replaces them by way of a temporary neighbour. Replace writes, syncs and
 * closes the neighbour, renames it over the target and then syncs the folder. Those steps go
 * through Disk, whereas reading, listing, deleting and creating folders use the standard library.
 * Fail turns an error code into an Error that names the action and the path.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code cause) {
  throw Error(fmt::format("cannot {} {}: {}", action, path.string(), cause.message()));
}

// Must be called before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

/// A file descriptor whose every failure throws.
class OpenFile {
 public:
  OpenFile(fs::path file_path, int flags) : path(std::move(file_path)), descriptor(disk.Open(path.c_str(), flags)) {
    if (descriptor < 0) Fail("open", path, LastError());
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) disk.Close(descriptor);
  }

  void Write(std::string_view bytes) {
    // A write may take only part: if 4 of 10 bytes were written, the next round offers the other
    // 6. An interrupted call removes nothing and is repeated.
    while (!bytes.empty()) {
      const ssize_t written = disk.Write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail("write", path, LastError());
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  /// Some file systems report a lost write only on closing, so that is checked too.
  void SyncAndClose() {
    if (disk.Sync(descriptor) != 0) Fail("sync", path, LastError());
    // The descriptor is given up before the result is known, so that the destructor does not close
    // it again after a failure.
    if (disk.Close(std::exchange(descriptor, -1)) != 0) Fail("close", path, LastError());
  }

 private:
  // The order of these members matters: opening the descriptor uses both disk and path. Holding
  // the reference also means that the disk that opened the file closes it.
  Disk& disk = Disk::Current();
  fs::path path;
  int descriptor;
};

void WriteAndRename(const fs::path& temporary, const fs::path& path, std::string_view bytes) {
  OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  file.Write(bytes);
  file.SyncAndClose();
  if (Disk::Current().Rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path, LastError());
}

}  // namespace

bool Files::IsPlainName(std::string_view name) {
  // The length is spelled out because the text contains a NUL, at which it would otherwise end.
  constexpr std::string_view kForbidden("/\\\0", 3);
  const bool blank = name.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
  return !blank && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool Files::Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Files::Read(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) Fail("read", path, error);

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails also if the file could not be opened or has shrunk since its size was taken.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) Fail("read", path, LastError());
  return bytes;
}

void Files::Replace(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create", folder, error);

  // A file "a.dat" gets the neighbour "a.dat.tmp". Being in the same folder, it can be renamed
  // without copying between file systems.
  const fs::path temporary = fs::path(path).concat(kTemporarySuffix);
  try {
    WriteAndRename(temporary, path, bytes);
  } catch (const Error&) {
    // A failure to clean up is ignored, so that the caller gets the error that came first.
    if (Exists(temporary)) fs::remove(temporary, error);
    throw;
  }
  // The rename itself is only safe from a power cut once the folder has reached the disk.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

void Files::Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) Fail("delete", path, error);
}

std::vector<std::string> Files::List(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    names.push_back(entry.path().filename().string());
  }
  // A folder's entries come in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace engine

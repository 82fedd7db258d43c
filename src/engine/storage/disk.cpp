/*
 * Passes file operations straight to the operating system, or to a substitute if one is set.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

constexpr mode_t kNewFilePermissions = 0666;  // Narrowed by the user's umask.

Disk* substitute = nullptr;

}  // namespace

// The permissions count only when the flags create a file. O_CLOEXEC keeps the descriptor from
// programs that this process starts.
int Disk::Open(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, kNewFilePermissions); }

ssize_t Disk::Write(int file, const void* bytes, std::size_t count) { return ::write(file, bytes, count); }

int Disk::Sync(int file) { return ::fsync(file); }

int Disk::Close(int file) { return ::close(file); }

int Disk::Rename(const char* from, const char* to) { return std::rename(from, to); }

Disk& Disk::Current() {
  static Disk real;
  return substitute ? *substitute : real;
}

// The pointer is not owned, so its object must outlive its use here.
void Disk::Substitute(Disk* disk) { substitute = disk; }

}  // namespace engine

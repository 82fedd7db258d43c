#pragma once

#include <sys/types.h>

#include <cstddef>

namespace engine {

/// The system calls that replace a file, with their POSIX results. Tests derive from it to make one of them fail.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual int Open(const char* path, int flags);
  virtual ssize_t Write(int file, const void* bytes, std::size_t count);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const char* from, const char* to);

  static Disk& Current();
  /// Sends all writing through `disk` until called again; null restores the real one.
  static void Substitute(Disk* disk);
};

}  // namespace engine

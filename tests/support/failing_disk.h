#pragma once

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "engine/storage/disk.h"

namespace support {

/// While it lives, the file operation with the given number, counted from 0, fails. Writes go a few bytes at a time.
class FailingDisk : public engine::Disk {
 public:
  std::vector<std::string> operations;  ///< Those that were tried, the failed one included.

  explicit FailingDisk(size_t failing_operation) : failing_operation_(failing_operation) { Substitute(this); }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk() override { Substitute(nullptr); }

  bool HasFailed() const { return operations.size() > failing_operation_; }

 private:
  static constexpr size_t kBytesPerWrite = 64;

  int Open(const char* path, int flags) override { return Fails("open") ? -1 : Disk::Open(path, flags); }
  ssize_t Write(int file, const void* bytes, size_t count) override {
    return Fails("write") ? -1 : Disk::Write(file, bytes, std::min(count, kBytesPerWrite));
  }
  int Sync(int file) override { return Fails("sync") ? -1 : Disk::Sync(file); }
  int Rename(const char* from, const char* to) override { return Fails("rename") ? -1 : Disk::Rename(from, to); }
  int Close(int file) override {
    const int result = Disk::Close(file);  // The system frees the descriptor even when it reports a failure.
    return Fails("close") ? -1 : result;
  }

  bool Fails(const char* operation) {
    operations.emplace_back(operation);
    errno = EIO;
    return operations.size() == failing_operation_ + 1;
  }

  size_t failing_operation_;
};

}  // namespace support

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace support {

/// Runs `body` in a forked process. Returns whether that ended without a crash or a failed expectation.
bool RunInChildProcess(const std::function<void()>& body);

/// The same, with a fresh `ScratchFolder` that is removed afterwards and a backtrace if it crashes.
bool RunInSandbox(const std::function<void()>& body);

/// A process that runs `body` as `RunInSandbox` does, while this one goes on: so that two can take turns.
class SandboxedProcess {
 public:
  explicit SandboxedProcess(const std::function<void()>& body);
  /// Ends the process if it was not waited for.
  ~SandboxedProcess();
  SandboxedProcess(const SandboxedProcess&) = delete;
  SandboxedProcess& operator=(const SandboxedProcess&) = delete;

  /// Whether it has ended, without waiting for it.
  bool HasEnded();
  /// Waits for its end. Returns whether it ended without a crash or a failed expectation.
  bool Wait();

 private:
  void Reap(int status);

  std::string folder;
  int pid = -1;
  bool passed = false;
};

/// Fails the test, saying which of its lines led here, and ends it.
[[noreturn]] void Abandon(std::string_view why);

/// The running test's own temporary folder. The game's data folder lies inside it.
const std::filesystem::path& ScratchFolder();

/// The checkout that this program was built from.
std::filesystem::path ProjectFolder();

/// Zeroed memory that forked processes share with this one.
std::shared_ptr<void> AllocateShared(std::size_t bytes);

/// A plain value that outlives the forked process which sets it: how one run of the game tells the next what it saw.
template <class T>
class Carried {
  static_assert(std::is_trivially_copyable_v<T>, "a value that points into the heap cannot leave its process");

 public:
  Carried() : Carried(T()) {}
  explicit Carried(const T& initial) { std::construct_at(operator->(), initial); }

  T& operator*() const { return *operator->(); }
  T* operator->() const { return static_cast<T*>(memory.get()); }

 private:
  std::shared_ptr<void> memory = AllocateShared(sizeof(T));
};

/// A text that is carried in the same way.
class CarriedText {
 public:
  void Set(std::string_view text) const;
  std::string Get() const;
  std::vector<std::string> Lines() const;

 private:
  static constexpr std::size_t kCapacity = 1 << 20;

  Carried<std::size_t> length;
  std::shared_ptr<void> bytes = AllocateShared(kCapacity);
};

}  // namespace support

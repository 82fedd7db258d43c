/*
 * Runs code in forked child processes, so that a crash or changed static state stays out of the
 * parent, which learns the outcome from the exit status alone. `StartChild` forks, `RunAndExit`
 * turns exceptions and failed expectations into exit code 1, and `AwaitChild` with `Succeeded`
 * reads that back. Sandboxed children also get crash handlers and a scratch folder, which the
 * parent makes before the fork and removes after the end. Any richer result has to travel through
 * memory mapped before the fork.
 */
#include "support/sandbox.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

namespace support {
namespace {

constexpr std::size_t kMaxBacktraceFrames = 48;
// Collecting the stack allocates, which can hang after a crash. The default action of SIGALRM then
// ends the process, which also counts as a failure.
constexpr unsigned kBacktraceSeconds = 20;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Set in the child after the fork, so the parent's value is untouched and sandboxes side by side
// each see their own.
std::filesystem::path scratch_folder;

[[noreturn]] void ThrowSystemError(const char* call) { throw std::system_error(errno, std::generic_category(), call); }

struct StackFrame {
  std::string function;
  std::string file;
  int line = 0;
};

// A nonzero result ends the walk, here once 48 frames are kept. Frames without debug information
// are skipped and do not count. A name that cannot be demangled, such as that of a C function, is
// kept raw.
int AddFrame(void* stack, std::uintptr_t, const char* file, int line, const char* function) {
  if (!file || !function) return 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(function, nullptr, nullptr, nullptr),
                                                             std::free);
  auto& frames = *static_cast<std::vector<StackFrame>*>(stack);
  frames.push_back({readable ? readable.get() : function, file, line});
  return frames.size() >= kMaxBacktraceFrames;
}

/// The innermost frame first.
std::vector<StackFrame> CallStack() {
  const auto ignore_error = [](void*, const char*, int) {};
  static backtrace_state* const state = backtrace_create_state(nullptr, 0, ignore_error, nullptr);
  std::vector<StackFrame> frames;
  backtrace_full(state, 0, AddFrame, ignore_error, &frames);
  return frames;
}

// `SA_RESETHAND` has already restored the default action, so the signal raised again kills the
// process once this handler returns. `Succeeded` sees an end by signal and answers false.
void PrintBacktraceAndDie(int signal) {
  std::fprintf(stderr, "Crashed: %s\n", strsignal(signal));
  alarm(kBacktraceSeconds);  // The crash may have left the heap locked.
  for (const StackFrame& frame : CallStack()) {
    std::fprintf(stderr, "  %.160s  %s:%d\n", frame.function.c_str(), frame.file.c_str(), frame.line);
  }
  std::raise(signal);
}

void PrintBacktraceOnCrash() {
  if (kSanitized) return;                        // The sanitizer's own report says more.
  static std::array<char, 1 << 20> spare_stack;  // The crash may be a stack overflow.
  const stack_t stack{.ss_sp = spare_stack.data(), .ss_size = spare_stack.size()};
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = PrintBacktraceAndDie;
  action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(signal, &action, nullptr);
}

[[noreturn]] void RunAndExit(const std::function<void()>& body) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that is stopped leaves nothing running.
  try {
    body();
  } catch (const testing::AssertionException&) {
    // `Abandon` has reported it.
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  // `_exit` flushes no streams and runs no static destructors inherited from the parent, so
  // pending output must be written first.
  std::fflush(nullptr);
  _exit(testing::UnitTest::GetInstance()->Failed() || testing::Test::HasFailure() ? 1 : 0);
}

/// Forks a process that runs `body` and ends.
pid_t StartChild(const std::function<void()>& body) {
  std::fflush(nullptr);  // Or the child would print it again.
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child == 0) RunAndExit(body);
  return child;
}

// Returns the raw wait status, or -1 when `options` is `WNOHANG` and the child still runs. An
// interrupted wait starts again.
int AwaitChild(pid_t child, int options = 0) {
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, options)) < 0) {
    if (errno != EINTR) ThrowSystemError("waitpid");
  }
  return ended == 0 ? -1 : status;
}

bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string MakeScratchFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "thornvale-test-XXXXXX";
  if (!mkdtemp(folder.data())) ThrowSystemError("mkdtemp");
  return folder;
}

void RemoveFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

/// Runs `body` as the sandbox's own process.
void RunSandboxed(const std::string& folder, const std::function<void()>& body) {
  scratch_folder = folder;
  PrintBacktraceOnCrash();
  body();
}

}  // namespace

bool RunInChildProcess(const std::function<void()>& body) { return Succeeded(AwaitChild(StartChild(body))); }

bool RunInSandbox(const std::function<void()>& body) {
  const std::string folder = MakeScratchFolder();
  const bool passed = RunInChildProcess([&] { RunSandboxed(folder, body); });
  RemoveFolder(folder);
  return passed;
}

SandboxedProcess::SandboxedProcess(const std::function<void()>& body) : folder(MakeScratchFolder()) {
  pid = StartChild([&] { RunSandboxed(folder, body); });
}

SandboxedProcess::~SandboxedProcess() {
  if (pid < 0) return;
  kill(pid, SIGKILL);
  Wait();
}

bool SandboxedProcess::HasEnded() {
  if (pid < 0) return true;
  const int status = AwaitChild(pid, WNOHANG);
  if (status >= 0) Reap(status);
  return status >= 0;
}

bool SandboxedProcess::Wait() {
  if (pid >= 0) Reap(AwaitChild(pid));
  return passed;
}

// Happens once for a child: the negative `pid` keeps `HasEnded`, `Wait` and the destructor from
// waiting for, or killing, an id that the system may have reused.
void SandboxedProcess::Reap(int status) {
  passed = Succeeded(status);
  pid = -1;
  RemoveFolder(folder);
}

void Abandon(std::string_view why) {
  std::string message(why);
  // A frame in tests/survival/a_test.cpp is listed, one in tests/support/target.cpp is not.
  for (const StackFrame& frame : CallStack()) {
    const bool is_in_test =
        frame.file.find("tests/") != std::string::npos && frame.file.find("/support/") == std::string::npos;
    if (is_in_test) message += "\n  at " + frame.file + ":" + std::to_string(frame.line);
  }
  ADD_FAILURE() << message;
  // Only unwinds the test. `RunAndExit` catches this type without reporting it a second time.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str()});
}

const std::filesystem::path& ScratchFolder() { return scratch_folder; }

std::filesystem::path ProjectFolder() {
  // The program is build/<preset>/<name>.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

// Only children forked after this call share the mapping. The deleter unmaps it in its own process
// alone.
std::shared_ptr<void> AllocateShared(std::size_t bytes) {
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) ThrowSystemError("mmap");
  return {memory, [bytes](void* mapped) { munmap(mapped, bytes); }};
}

// At most 1,048,576 bytes fit. No terminator is stored; `Get` relies on `length`.
void CarriedText::Set(std::string_view text) const {
  if (text.size() > kCapacity) throw std::length_error("the text is too long to carry");
  *length = text.copy(static_cast<char*>(bytes.get()), kCapacity);
}

std::string CarriedText::Get() const { return {static_cast<const char*>(bytes.get()), *length}; }

std::vector<std::string> CarriedText::Lines() const {
  std::vector<std::string> lines;
  std::istringstream text(Get());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

}  // namespace support

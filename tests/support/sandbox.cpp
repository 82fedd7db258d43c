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

constexpr int kMaxBacktraceFrames = 48;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::filesystem::path scratch_folder;

[[noreturn]] void ThrowSystemError(const char* call) { throw std::system_error(errno, std::generic_category(), call); }

int PrintFrame(void* printed, std::uintptr_t, const char* file, int line, const char* function) {
  if (!function) return 0;
  const char* readable = abi::__cxa_demangle(function, nullptr, nullptr, nullptr);
  std::fprintf(stderr, "  %.160s  %s:%d\n", readable ? readable : function, file ? file : "?", line);
  return ++*static_cast<int*>(printed) >= kMaxBacktraceFrames;
}

void PrintBacktraceAndDie(int signal) {
  std::fprintf(stderr, "Crashed: %s\n", strsignal(signal));
  const auto ignore_error = [](void*, const char*, int) {};
  int printed = 0;
  backtrace_full(backtrace_create_state(nullptr, 0, ignore_error, nullptr), 1, PrintFrame, ignore_error, &printed);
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
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  std::fflush(nullptr);
  _exit(testing::UnitTest::GetInstance()->Failed() || testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

bool RunInChildProcess(const std::function<void()>& body) {
  std::fflush(nullptr);  // Or the child would print it again.
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child == 0) RunAndExit(body);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) ThrowSystemError("waitpid");
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunInSandbox(const std::function<void()>& body) {
  std::string folder = std::filesystem::temp_directory_path() / "thornvale-test-XXXXXX";
  if (!mkdtemp(folder.data())) ThrowSystemError("mkdtemp");
  const bool passed = RunInChildProcess([&] {
    scratch_folder = folder;
    PrintBacktraceOnCrash();
    body();
  });
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return passed;
}

const std::filesystem::path& ScratchFolder() { return scratch_folder; }

std::filesystem::path ProjectFolder() {
  // The program is build/<preset>/<name>.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

std::shared_ptr<void> AllocateShared(std::size_t bytes) {
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) ThrowSystemError("mmap");
  return {memory, [bytes](void* mapped) { munmap(mapped, bytes); }};
}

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

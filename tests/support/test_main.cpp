// Runs each selected test in a process of its own, so that no test has to reset the game's static state.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

using testing::UnitTest;

/// Leaves out the banners around a whole run, which would be repeated for every test.
class OneTestPrinter : public testing::EmptyTestEventListener {
 public:
  explicit OneTestPrinter(testing::TestEventListener* printer) : printer(printer) {}

  void OnTestStart(const testing::TestInfo& test) override { printer->OnTestStart(test); }
  void OnTestPartResult(const testing::TestPartResult& result) override { printer->OnTestPartResult(result); }

  void OnTestEnd(const testing::TestInfo& test) override {
    support::CheckExpectedErrorsCame();
    printer->OnTestEnd(test);
  }

 private:
  std::unique_ptr<testing::TestEventListener> printer;
};

/// Notes which tests the command line selects, and ends the process before any of them runs.
class SelectionRecorder : public testing::EmptyTestEventListener {
 public:
  explicit SelectionRecorder(const support::CarriedText& selection) : selection(selection) {}

  void OnTestProgramStart(const UnitTest& tests) override {
    std::string names;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *tests.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run()) names += fmt::format("{}.{}\n", suite.name(), test.name());
      }
    }
    selection.Set(names);
    std::_Exit(0);
  }

 private:
  const support::CarriedText& selection;
};

std::vector<std::string> SelectedTests() {
  const support::CarriedText selection;
  support::RunInChildProcess([&] {
    UnitTest::GetInstance()->listeners().Append(new SelectionRecorder(selection));
    std::ignore = RUN_ALL_TESTS();
  });
  return selection.Lines();
}

void RunOnly(const std::string& name) {
  support::PrepareProcess();
  // The selection is already this shard's share. Shared out again, the one test would be skipped and count as passed.
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");
  GTEST_FLAG_SET(filter, name);
  testing::TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
  listeners.Append(new OneTestPrinter(listeners.Release(listeners.default_result_printer())));
  std::ignore = RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const std::vector<std::string> names = SelectedTests();
  std::vector<std::string> failed;
  for (const std::string& name : names) {
    if (!support::RunInSandbox([&] { RunOnly(name); })) failed.push_back(name);
  }
  fmt::print("[==========] {} of {} tests passed.\n", names.size() - failed.size(), names.size());
  for (const std::string& name : failed) fmt::print("[  FAILED  ] {}\n", name);
  return failed.empty() && !names.empty() ? 0 : 1;
}

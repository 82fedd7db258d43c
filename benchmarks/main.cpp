// Measures the budgets named on the command line, or all of them, and ends with one row for each.

#include <fmt/format.h>

#include <set>
#include <string>

#include "budget.h"

int main(int argc, char** argv) {
  std::set<std::string> wanted(argv + 1, argv + argc);
  const bool wants_all = wanted.empty();

  std::string rows;
  bool all_ok = true;
  for (const Budget* budget : Budget::All()) {
    if (!wants_all && !wanted.erase(budget->name)) continue;
    const double measured = budget->measure();
    const bool ok = budget->limit.Admits(measured);
    rows += fmt::format("budget {} {:.2f} {} {}\n", budget->name, measured, budget->limit.value, ok ? "ok" : "over");
    all_ok = all_ok && ok;
  }
  for (const std::string& name : wanted) fmt::print(stderr, "there is no budget \"{}\"\n", name);
  fmt::print("{}", rows);
  return all_ok && wanted.empty() ? 0 : 1;
}

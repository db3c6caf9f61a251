#pragma once
// Tables of a test's own in the game's table loaders. The loaders live for the process and
// most load the shipped table only while they hold none, so a test's rows left in one would
// stand in for the shipped table in every later test of the process.
#include <functional>
#include <string_view>

namespace vesk::test {

// Runs in_forget once the running test has ended (its TearDown included).
void after_test(std::function<void()> in_forget);

// Loads in_text into in_table (with the table's own load_text) for the running test: when
// the test ends, in_table is left as a new process has it, holding nothing (its clear()
// where it has one), so that its next reader loads the shipped table. Answers as load_text.
template <class Table>
bool load_test_table(Table& in_table, std::string_view in_text) {
  after_test([&in_table] {
    if constexpr (requires { in_table.clear(); })
      in_table.clear();
    else
      (void)in_table.load_text("[]");
  });
  return in_table.load_text(in_text);
}

}  // namespace vesk::test

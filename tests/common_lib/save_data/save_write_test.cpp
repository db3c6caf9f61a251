// Writes of save groups into a store that stops taking them: the failure is logged and
// shown once, the groups stay dirty, and the first write that goes through again
// writes them too. Damaged records reach the log only as short escaped excerpts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/group_records.h"
#include "common_lib/save_data/local_obj.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/info/hero_info.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using common_lib::save_data::local_obj;
using common_lib::save_data::save_data_abstract;
using logic::save_data::info::save_obj_info_manager;
using nlohmann::json;

// Collects what the player would be shown and what would be logged, so the tests can count both.
class save_write : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    // The failure state is static and shared by all groups, so it is cleared before and after each
    // test. A leftover failure could otherwise hold back the popup that the next test expects.
    save_data_abstract::clear_write_failures();
    auto popups = std::make_shared<fake_popup>();
    // Keeps the kind and the key as one string, such as "2 LOCAL_SAVE_FAIL", and returns true in
    // place of a real popup.
    popups->on_show_popup = [this](int in_kind, const std::string& in_key, const std::string&, std::function<void()>) {
      shown_.push_back(std::to_string(in_kind) + " " + in_key);
      return true;
    };
    logic::services::registry::install<logic::services::popup_service>(popups);
    platform::set_trace_sink([this](const std::string& in_line) { lines_.push_back(in_line); });
  }
  void TearDown() override {
    // The sink and the popup hook both capture this fixture, so they are taken out before it is
    // destroyed.
    platform::set_trace_sink(nullptr);
    logic::services::registry::install<logic::services::popup_service>(nullptr);
    save_data_abstract::clear_write_failures();
    net_test::TearDown();
  }
  // A second connection makes the store refuse (or take again) every write.
  void refuse_writes(bool in_refuse) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_path_.c_str(), &db), SQLITE_OK);
    // The trigger aborts every insert into the storage table with the given text, which the test
    // later looks for in the log. Calls must alternate: creating the trigger twice, or dropping it
    // when it is not there, is an SQL error and fails the check below.
    const char* sql = in_refuse ? "CREATE TRIGGER refuse BEFORE INSERT ON storage BEGIN "
                                  "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"
                                : "DROP TRIGGER refuse";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // The trigger is part of the database itself, so it stays in force after this connection is
    // closed.
    sqlite3_close(db);
  }
  // Counts lines, not occurrences: a line that holds the text twice counts once.
  int lines_with(const std::string& in_text) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(in_text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> shown_;
  std::vector<std::string> lines_;
};

TEST_F(save_write, a_failed_write_is_logged_and_shown_once_and_retried_with_the_next_write) {
  auto& hero = group("hero");
  auto& dungeon = group("dungeon");
  auto& game = group("game");
  // A first write that succeeds gives a known starting point before the store begins to refuse.
  ASSERT_TRUE(hero.save(true));
  ASSERT_TRUE(platform::local_storage::getInstance().check_writable());

  refuse_writes(true);
  EXPECT_FALSE(platform::local_storage::getInstance().check_writable());
  // Changed only after the store refuses, so a level of 7 found in the store later must have come
  // from the retry.
  obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(7);
  EXPECT_FALSE(hero.save(true));
  EXPECT_FALSE(dungeon.save(true));
  EXPECT_TRUE(hero.is_dirty());
  EXPECT_TRUE(dungeon.is_dirty());
  EXPECT_EQ(shown_, std::vector<std::string>{"2 LOCAL_SAVE_FAIL"}) << "shown once, not at every save";
  // A second failure of the same group. The log must still hold one line for it, and no second
  // popup may appear.
  EXPECT_FALSE(hero.save(true));
  EXPECT_EQ(lines_with("cannot save hero_data"), 1) << "logged when the group's writes start failing";
  EXPECT_EQ(lines_with("cannot save d_d"), 1);
  // Two lines for three failed saves: one for each group, not one for each attempt.
  EXPECT_EQ(lines_with("readonly"), 2) << "with the store's own reason";

  refuse_writes(false);
  // Only this group is saved, yet the checks below expect the two that failed to be clean and
  // stored as well.
  EXPECT_TRUE(game.save(true));
  EXPECT_FALSE(hero.is_dirty());
  EXPECT_FALSE(dungeon.is_dirty());
  EXPECT_EQ(stored("hero_data"), hero.make_info()) << "the unsaved level was written by the retry";
  EXPECT_EQ(stored("hero_data")["i"]["l"], 7);
  EXPECT_EQ(stored("d_d"), dungeon.make_info());

  // A later failure is shown again.
  refuse_writes(true);
  // The successful write in between ended the first failure, so this one counts as new and brings
  // the second popup.
  EXPECT_FALSE(game.save(true));
  EXPECT_EQ(shown_.size(), 2u);
}

TEST_F(save_write, a_damaged_record_reaches_the_log_as_a_short_escaped_excerpt) {
  // Text that deciphers into bytes that are no JSON: the parse error quotes all it read.
  const std::string garbage = "\"" + std::string(3000, 'a') + "\xff\xfe";
  // Encrypted in the regular way so that deciphering succeeds and the failure comes from the JSON
  // parser, whose message quotes its input.
  const std::string text = logic::util::util_crypt::getInstance().encrypt(garbage);
  // Written past the group, which would only store well-formed records.
  ASSERT_TRUE(local_obj().save("hero_data", "/", "e", text));
  auto& hero = group("hero");
  EXPECT_FALSE(hero.load());
  EXPECT_TRUE(hero.is_unreadable());
  ASSERT_EQ(lines_with("load error : hero_data"), 1);
  for (const auto& l : lines_) {
    if (l.find("load error") == std::string::npos) continue;
    // The damaged text is over 3000 characters long, so a line under 400 shows that it was cut.
    EXPECT_LT(l.size(), 400u) << l;
    // Read as unsigned so that a byte such as 0xff shows up as 255 in the message; only 0x20 to
    // 0x7e may pass, so a line break fails too.
    for (unsigned char c : l) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "a raw byte in the log: " << int(c);
  }
  hero.clear_unreadable();
}

}  // namespace
}  // namespace vesk::test

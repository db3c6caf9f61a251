// The done set: order and uniqueness, what its save group writes and reads (the older
// list records included), and that it survives a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common_lib/save_data/local_obj.h"
#include "conf.h"
#include "logic/game/boot_loader.h"
#include "support/tutorial_fixture.h"
#include "tutorial/logic/data/save_data.h"
#include "tutorial/tutorial_data_manager.h"

namespace vesk::tutorial_test {
namespace {

using json = nlohmann::json;
using tutorial::tutorial_data_manager;
using group = tutorial::logic::data::save_data;

// Reads the raw record back from the local store, so a test can tell what was written from what is
// only in memory. The path and the "e" argument match those of the sentinel's save below.
std::string stored() { return common_lib::save_data::local_obj().load(group::DATA_NAME, "/", "e"); }

class done_set : public tutorial_fixture {};

TEST_F(done_set, ids_are_kept_once_in_order_and_each_new_one_is_written) {
  EXPECT_TRUE(done().push_data(7, true));
  const std::string after_first = stored();
  EXPECT_FALSE(after_first.empty());
  // A sentinel in the store shows whether the duplicate wrote again.
  ASSERT_TRUE(common_lib::save_data::local_obj().save(group::DATA_NAME, "/", "e", "sentinel"));
  // The id 7 is already held, so the push answers false. Had it saved again, the sentinel would be
  // replaced by a real record.
  EXPECT_FALSE(done().push_data(7, true));
  EXPECT_FALSE(done().push_data(-1, true));
  EXPECT_EQ(stored(), "sentinel") << "a duplicate or a negative id writes nothing";
  EXPECT_TRUE(done().push_data(3, false));
  EXPECT_EQ(stored(), "sentinel") << "need_save false writes nothing";
  // The order is that of arrival, not of value: 7 stays ahead of 3.
  EXPECT_EQ(done().item_vec(), (std::vector<int32_t>{7, 3}));
  // The keys are positions written as strings and the values are the ids, so "0" maps to 7.
  EXPECT_EQ(group::getInstance().make_info_obj(), (json{{"i", {{"0", 7}, {"1", 3}}}}));
  done().reset(false);
  EXPECT_EQ(group::getInstance().make_info_obj(), (json{{"i", nullptr}})) << "an empty set saves as null";
}

TEST_F(done_set, records_load_into_the_set) {
  struct row {
    const char* what;
    json record;
    bool ok;
    std::vector<int32_t> set;
  };
  // Each row starts from this set, so a refused record, or one without "i", can be seen to leave
  // it as it was.
  const std::vector<int32_t> held{5, 9};
  const row rows[] = {
      {"positions map to ids, a repeat is kept once", {{"i", {{"0", 1}, {"1", 4}, {"2", 1}}}}, true, {1, 4}},
      // A server document written from an empty set must not leave stale local ids.
      {"a saved empty set empties the set", {{"i", nullptr}}, true, {}},
      {"the older list records still load", {{"i", json::array({51, 2})}}, true, {51, 2}},
      {"a record without the set keeps it", json::object(), true, held},
      {"an id that is no whole number is unreadable", {{"i", {{"0", "one"}}}}, false, held},
      {"a negative id is unreadable", {{"i", {{"0", -3}}}}, false, held},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The rows share one set. Without the clear, the second row would start from the first row's 1
    // and 4 as well as 5 and 9.
    done().clear();
    for (int id : held) done().push_data(id, false);
    EXPECT_EQ(group::getInstance().set_info(r.record), r.ok);
    EXPECT_EQ(done().item_vec(), r.set);
  }
}

TEST_F(done_set, the_set_survives_a_restart) {
  done().push_data(51, true);
  done().push_data(1, true);
  done().push_data(1100, true);
  // A new process: nothing in memory, the boot loads the stored groups.
  done().clear();
  ASSERT_TRUE(group::getInstance().load());
  EXPECT_EQ(done().item_vec(), (std::vector<int32_t>{51, 1, 1100}));
  EXPECT_TRUE(done().is_exist(51));
}

TEST_F(done_set, the_story_test_switch_replays_only_the_stage_scenes) {
  for (int id : {1, 15, 29, 49, 50}) done().push_data(id, false);
  conf::set_is_story_test(true);
  EXPECT_TRUE(done().is_exist(1));
  EXPECT_FALSE(done().is_exist(15));
  EXPECT_FALSE(done().is_exist(29));
  EXPECT_FALSE(done().is_exist(49));
  EXPECT_TRUE(done().is_exist(50));
  // A failed EXPECT does not stop the test, so the switch is turned off again even when a check
  // above fails.
  conf::set_is_story_test(false);
  EXPECT_TRUE(done().is_exist(15)) << "nothing was removed";
}

TEST_F(done_set, the_reset_of_saved_data_empties_and_writes_it) {
  done().push_data(4, true);
  ASSERT_TRUE(logic::game::boot_loader::getInstance().reset_saved_data(false, false));
  EXPECT_TRUE(done().item_vec().empty());
  // Id 8 is in memory only, so the load tells the outcomes apart: a stale record would bring back
  // 4, and a load that changed nothing would leave 8.
  done().push_data(8, false);
  ASSERT_TRUE(group::getInstance().load());
  EXPECT_TRUE(done().item_vec().empty()) << "the empty set was written";
}

}  // namespace
}  // namespace vesk::tutorial_test

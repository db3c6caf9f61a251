// The rebirth record and its rules, the rebirth stage applying a rebirth (written in one
// storage transaction), and the story list with its seen set.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/rebirth/logic/data/save_data.h"
#include "contents/rebirth/logic/rebirth_info_manager.h"
#include "contents/rebirth/logic/rebirth_manager.h"
#include "contents/story/logic/data/save_data.h"
#include "contents/story/logic/story_data_manager.h"
#include "contents/story/logic/story_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/display/display_stage.h"
#include "stages/rebirth/stage_rebirth.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"

namespace vesk::test {
namespace {

using contents::dungeon::logic::dungeon_info_manager;
using contents::rebirth::logic::rebirth_info_manager;
using contents::rebirth::logic::rebirth_manager;
using contents::story::logic::story_data_manager;
using contents::story::logic::story_manager;

// Completes its load inside init, so a change to a stage id other than 5 can finish without real
// content. The tests then need only the stage id to see where the game went.
class empty_stage : public common_lib::stage::stage_abstract {
 protected:
  void init() override { complete_load(); }
};

// Boots the game on a fake clock and a database file of its own for each test. Only stage 5 is
// real here: it applies the rebirth and then leaves for stage 1. The managers behind the helpers
// are singletons, so a test that loops over cases has to clear what the previous case left.
class rebirth_test : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name goes into the path, so two tests of this fixture never open the same
    // database file.
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-rebirth" / (std::string(info->name()) + ".db");
    clock_ = boot_process(db_path_);
    ASSERT_TRUE(clock_);
    display_ = boot_display();
    boot_stages([](unsigned in_id) -> std::shared_ptr<common_lib::stage::stage_abstract> {
      // Stage 5 has to be the real class, because entering it is what applies the rebirth. Stages
      // 1 and 3, where these tests end up, are checked by id alone.
      if (in_id == 5) return stages::rebirth::stage_rebirth::create();
      return platform::make_node<empty_stage>();
    });
    start_clocks();
  }
  void TearDown() override { shut_down(display_); }

  static rebirth_info_manager& record() { return rebirth_info_manager::getInstance(); }
  static rebirth_manager& rules() { return rebirth_manager::getInstance(); }
  static dungeon_info_manager& dungeons() { return dungeon_info_manager::getInstance(); }
  static logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
  // Dungeon 20 is the main run, whose stage decides what a rebirth pays. Dungeon 21 is the
  // infinity dungeon, set by the helper below.
  static void set_main_stage(int in_stage) { (void)dungeons().set_current_stage(20, in_stage, false); }
  // The infinity dungeon begun at a stage with an all-time best.
  static void set_infinity(int in_current, int in_best) {
    (void)dungeons().get_item(21)->reset_stage(in_current, in_current, in_best);
  }
  // Adds to group 1 of the global buffs, the group the tests clear with reset(1) between rows. A
  // failed ASSERT leaves only this helper, not the calling test.
  static void add_side_ability(int in_index, double in_ratio) {
    const logic::ability::ability_stat_data data(in_index, in_ratio, 1);
    ASSERT_TRUE(logic::global_buff::global_buff_ability_manager::getInstance().add(1, 20, 0, &data));
  }
  static int hero_level() { return obj::hero::logic::info::hero_info_manager::getInstance().info()->level(); }
  // Makes every write of one local record fail, as a store killed before that write.
  void refuse_writes_of(const std::string& in_data_name) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_path_.c_str(), &db), SQLITE_OK);
    // Builds the stored key of the record: "hero_data" becomes "/|hero_data|e", the same form as
    // the rebirth key read in the round-trip test.
    const std::string name = "/|" + in_data_name + "|e";
    for (const char* when : {"INSERT", "UPDATE"}) {
      // Both statements are covered, so the refusal does not depend on whether the row already
      // exists. RAISE(ABORT) undoes the failing statement but leaves an open transaction and its
      // earlier writes in place, so undoing those is up to the storage code under test.
      const std::string sql = std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                              " ON storage WHEN NEW.name = '" + name + "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
  }
  // The change of stage alone is not enough: the display is run afterwards so that stage 5 can do
  // its work and move on. The caller therefore finds the game in the stage that follows.
  void enter_rebirth_stage() {
    ASSERT_TRUE(common_lib::stage::stage_manager::getInstance().change_stage(5));
    run_for(display_.get(), 100, 10);
  }
  static unsigned current_stage() { return common_lib::stage::stage_manager::getInstance().current_stage_id(); }

  // Kept as a member because refuse_writes_of opens the same file a second time.
  std::filesystem::path db_path_;
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;
};

// Stage 100 pays nothing and 101 is the first to pay. The server ratio and ability 328 are added
// together before they multiply: 0.1 and 0.1 on 13002 give 13002 * 1.2 = 15602.4, paid as 15602,
// where compounding them would give 15732.
TEST_F(rebirth_test, points_follow_the_stage_the_bonus_and_round_half_up) {
  struct row {
    int stage;
    double server_ratio;
    double ability_ratio;
    double points;
  };
  for (const row& r : std::vector<row>{{100, 0, 0, 0},
                                       {101, 0, 0, 13002},
                                       {110, 0, 0, 14100},
                                       {150, 0, 0, 21000},
                                       {200, 0, 0, 33000},
                                       {101, 0.2, 0, 15602},
                                       {101, 0.1, 0.1, 15602},
                                       {100, 0.2, 0, 0}}) {
    SCOPED_TRACE(r.stage);
    // Without this the ability of one row would still count in the next. The server ratio needs no
    // reset, as each row sets it.
    logic::global_buff::global_buff_ability_manager::getInstance().reset(1);
    if (r.ability_ratio > 0) add_side_ability(328, r.ability_ratio);
    rules().set_buff_ratio(r.server_ratio);
    set_main_stage(r.stage);
    EXPECT_EQ(record().earn_rebirth_point(), r.points);
    EXPECT_EQ(logic::services::rebirth().earn_rebirth_point(), r.points) << "the service answers the record";
  }
}

// The start stage is the infinity best times the ratio, held between 1 and that best: 3000 * 0.3 =
// 900, while 3000 * 1.5 = 4500 stops at 3000 and 1 * 0.5 rises to 1. The enable stage is twice the
// start in the rows starting at 900 and 3000, and 101 for a start of 1.
TEST_F(rebirth_test, the_start_stage_follows_the_infinity_best_and_ability_338) {
  EXPECT_EQ(rules().start_stage(), 1);
  EXPECT_EQ(rules().rebirth_enable_stage(), 101);
  struct row {
    int best;
    double ratio;
    int start;
    int enable;
  };
  for (const row& r :
       std::vector<row>{{3000, 0, 1, 101}, {3000, 0.3, 900, 1800}, {3000, 1.5, 3000, 6000}, {1, 0.5, 1, 101}}) {
    SCOPED_TRACE(r.ratio);
    logic::global_buff::global_buff_ability_manager::getInstance().reset(1);
    if (r.ratio > 0) add_side_ability(338, r.ratio);
    set_infinity(r.best, r.best);
    EXPECT_EQ(rules().start_stage(), r.start);
    EXPECT_EQ(rules().rebirth_enable_stage(), r.enable);
  }
  // Below the enable stage nothing is paid, even far past stage 101.
  set_infinity(1799, 3000);
  logic::global_buff::global_buff_ability_manager::getInstance().reset(1);
  add_side_ability(338, 0.3);
  // With a best of 3000 and a ratio of 0.3 the enable stage is 1800, so stage 1799 is one short of
  // being paid.
  EXPECT_EQ(record().earn_rebirth_point(), 0);
}

TEST_F(rebirth_test, the_record_setters_refuse_lower_values_and_the_group_round_trips) {
  // The hero's extra levels grow by 5 for each full 100 stages: 1999 holds 19 hundreds and gives
  // 95, 2000 gives 100, and 99 gives 0. The reset in the loop is needed because the setter would
  // refuse 99 after 2000.
  for (const auto& [best, add] : std::vector<std::pair<int, int>>{{1999, 95}, {2000, 100}, {99, 0}}) {
    (void)record().reset();
    record().set_rebirth_stage_max(best);
    EXPECT_EQ(record().hero_max_lv_add(), add) << best;
  }
  record().set_rebirth_stage_max(500);
  record().set_rebirth_stage_max(300);
  EXPECT_EQ(record().rebirth_stage_max(), 500);
  record().set_rebirth_count(4);
  record().set_rebirth_count(0);
  EXPECT_EQ(record().rebirth_count(), 4);
  EXPECT_FALSE(record().add_rebirth_stone_total(0.5));
  EXPECT_TRUE(record().add_rebirth_stone_total(21000));
  record().set_is_x2(true);
  record().save();

  (void)record().reset();
  // Set again after the reset, which clears it, so that the load below has a choice to keep. The
  // double choice is not part of the saved object, as the exact comparison further down shows.
  record().set_is_x2(true);
  auto& group = contents::rebirth::logic::data::save_data::getInstance();
  ASSERT_TRUE(platform::local_storage::getInstance().get("/|rebirth_data|e"));
  ASSERT_TRUE(group.set_info(nlohmann::json{{"i", {{"r_s_m", 500}, {"r_c", 4}, {"rs_t", 21000}}}}));
  EXPECT_EQ(record().rebirth_stage_max(), 500);
  EXPECT_EQ(record().rebirth_count(), 4);
  EXPECT_EQ(record().rebirth_stone_total(), 21000);
  EXPECT_TRUE(record().is_x2()) << "loading keeps the double choice";
  EXPECT_EQ(group.make_info_obj(), (nlohmann::json{{"i", {{"r_s_m", 500}, {"r_c", 4}, {"rs_t", 21000}}}}));
  EXPECT_TRUE(group.set_info(nlohmann::json{{"x", 1}}));
  EXPECT_EQ(record().rebirth_count(), 4) << "a group without its record changes nothing";
  (void)record().reset();
  EXPECT_FALSE(record().is_x2());
  EXPECT_EQ(record().rebirth_count(), 0);
}

TEST_F(rebirth_test, the_server_ratio_is_clamped_and_announced_on_every_set) {
  int heard = 0;
  auto handle = platform::listen(rules(), rebirth_manager::EVENT_REFRESH_BUFF, [&](const auto&) { ++heard; });
  for (const auto& [in, out] : std::vector<std::pair<double, double>>{{1.5, 1}, {-0.3, 0}, {0.2, 0.2}, {0.2, 0.2}}) {
    rules().set_buff_ratio(in);
    EXPECT_EQ(rules().buff_ratio(), out);
  }
  // Four sets give four events, although the last one repeats 0.2 and changes nothing.
  EXPECT_EQ(heard, 4);
}

TEST_F(rebirth_test, a_rebirth_at_150_pays_its_points_and_resets_the_run_then_leaves_for_the_lobby) {
  set_main_stage(150);
  ASSERT_TRUE(wallet().add_goods(0, 2'000'000, "test", false));
  obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(80);
  auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().add_item(0, false);
  ASSERT_TRUE(pet);
  pet->set_level(30);
  const double points_before = wallet().rebirth_point();
  enter_rebirth_stage();

  EXPECT_EQ(record().rebirth_count(), 1);
  EXPECT_EQ(record().rebirth_stage_max(), 150);
  EXPECT_EQ(record().rebirth_stone_total(), 21000);
  // Compared as a difference, so the result does not depend on the points the wallet held at the
  // start. 21000 is the unboosted pay for stage 150.
  EXPECT_EQ(wallet().rebirth_point() - points_before, 21000);
  EXPECT_EQ(wallet().gold(), 0);
  EXPECT_EQ(hero_level(), 1);
  EXPECT_EQ(pet->level(), 1);
  EXPECT_EQ(dungeons().get_current_stage(20), 1);
  EXPECT_EQ(dungeons().get_current_stage(21), 0) << "the infinity dungeon stays closed without tutorial 53";
  EXPECT_EQ(current_stage(), 1u);

  // Entering again pays nothing: the run is back at its start stage.
  enter_rebirth_stage();
  EXPECT_EQ(record().rebirth_count(), 1);
  EXPECT_EQ(current_stage(), 1u);
}

TEST_F(rebirth_test, the_paid_double_costs_400_star_stones_and_is_refused_short_of_them) {
  // With 500 stones the price of 400 leaves 100 and the pay doubles from 21000 to 42000. With 300
  // the whole rebirth is refused, not just the doubling: stones, stage, count and the double
  // choice stay as they were, yet the stage still leaves for stage 1.
  for (const auto& [stones, paid] : std::vector<std::pair<double, bool>>{{500, true}, {300, false}}) {
    SCOPED_TRACE(stones);
    (void)record().reset();
    // The first pass ends with a rebirth that puts the run back at stage 1, so the second has to
    // be set to 150 again or it would have nothing to pay.
    set_main_stage(150);
    (void)wallet().sub_cost(1, wallet().star_stone(), "test");
    ASSERT_TRUE(wallet().add_goods(1, stones, "test", false));
    // Must come after the record's reset, which turns the double choice off.
    record().set_is_x2(true);
    const double points_before = wallet().rebirth_point();
    enter_rebirth_stage();
    EXPECT_EQ(wallet().star_stone(), paid ? 100 : 300);
    EXPECT_EQ(wallet().rebirth_point() - points_before, paid ? 42000 : 0);
    EXPECT_EQ(record().rebirth_count(), paid ? 1 : 0);
    EXPECT_EQ(record().is_x2(), !paid);
    EXPECT_EQ(dungeons().get_current_stage(20), paid ? 1 : 150);
    EXPECT_EQ(current_stage(), 1u);
  }
}

TEST_F(rebirth_test, after_the_trial_tutorial_a_rebirth_opens_the_infinity_dungeon) {
  // With tutorial 53 recorded, the same rebirth that otherwise leaves dungeon 21 at stage 0 starts
  // it at 1 and makes it the normal dungeon. Stage 101 is the lowest that pays without a start
  // bonus.
  ASSERT_TRUE(tutorial::tutorial_data_manager::getInstance().push_data(53, false));
  set_main_stage(101);
  enter_rebirth_stage();
  EXPECT_EQ(dungeons().get_current_stage(20), 1);
  EXPECT_EQ(dungeons().get_current_stage(21), 1);
  EXPECT_EQ(dungeons().get_normal_dungeon_index(), 21);
}

TEST_F(rebirth_test, a_store_failing_midway_keeps_the_stored_state_from_before_the_rebirth) {
  set_main_stage(150);
  obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(80);
  // The record and the heroine are saved before the triggers go in, so there is a stored state to
  // come back to: no rebirths and level 80.
  record().save();
  (void)obj::hero::logic::data::save_data::getInstance().save();
  refuse_writes_of("hero_data");
  // Calls the rebirth directly, without a change of stage. It reports success although the store
  // refuses the heroine's write, so the result tells nothing about whether the data was stored.
  EXPECT_TRUE(stages::rebirth::stage_rebirth::apply_rebirth());
  EXPECT_EQ(record().rebirth_count(), 1) << "the rebirth holds in memory";

  // What a restart would read back: the record and the heroine as they were.
  ASSERT_TRUE(contents::rebirth::logic::data::save_data::getInstance().load());
  // A count of 0 shows that the rebirth record was not stored without the heroine's. Had each been
  // written on its own, a restart could find one rebirth counted beside a heroine still at level
  // 80.
  EXPECT_EQ(record().rebirth_count(), 0);
  EXPECT_EQ(record().rebirth_stone_total(), 0);
  ASSERT_TRUE(obj::hero::logic::data::save_data::getInstance().load());
  EXPECT_EQ(hero_level(), 80);
}

TEST_F(rebirth_test, a_stage_clear_reserves_its_unseen_story_and_enters_the_story_stage) {
  auto& list = story_manager::getInstance();
  ASSERT_EQ(list.item_vec().size(), 21u);
  EXPECT_EQ(list.get_data(1)->full_img_path(), "full_img/story/intro/");
  EXPECT_EQ(list.get_data(21)->img_count(), 8);
  // Stories are numbered from 1 to 21. An index outside that range yields -1 for the stage to go
  // to next, or null for the data.
  EXPECT_EQ(list.get_stage_id(22), -1);
  EXPECT_EQ(list.get_data(0), nullptr);
  for (const auto& [index, next] : std::vector<std::pair<int, int>>{{2, 20}, {11, 1}, {21, 1}})
    EXPECT_EQ(list.get_stage_id(index), next) << index;

  for (int level : {150, 0, -1}) EXPECT_FALSE(list.check_start(level, true)) << level;
  EXPECT_EQ(list.reserved_show_index(), -1);

  // Clearing stage 100 reserves story 2 and moves to stage 3 within the call. The levels tried
  // before have no story to start and leave the reserved index at -1.
  EXPECT_TRUE(list.check_start(100, true));
  EXPECT_EQ(list.reserved_show_index(), 2);
  EXPECT_EQ(current_stage(), 3u);
  ASSERT_TRUE(story_data_manager::getInstance().push_data(2, true));
  EXPECT_FALSE(list.check_start(100, true)) << "a seen story is not shown again";
}

TEST_F(rebirth_test, the_seen_set_saves_positions_and_loads_without_duplicates) {
  auto& seen = story_data_manager::getInstance();
  auto& group = contents::story::logic::data::save_data::getInstance();
  EXPECT_EQ(group.make_info_obj(), (nlohmann::json{{"i", nullptr}}));
  ASSERT_TRUE(group.set_info(nlohmann::json::parse(R"({"i": {"0": 2, "1": 1, "2": 2}})")));
  // Stories load in the order of their position keys, and the second 2 is dropped, which leaves 2
  // and then 1.
  EXPECT_EQ(seen.item_vec(), (std::vector<int>{2, 1}));
  // Twelve stories: positions 10 and 11 come back after 9, not after 1.
  (void)seen.reset(false);
  for (int i = 1; i <= 12; ++i) ASSERT_TRUE(seen.push_data(i, false));
  // Twelve entries are needed to reach two-digit positions. JSON object keys sort as text, "0",
  // "1", "10", "11", "2", so walking them in that order would load the stories as 1, 2, 11, 12, 3.
  const auto saved = group.make_info_obj();
  (void)seen.reset(false);
  ASSERT_TRUE(group.set_info(saved));
  EXPECT_EQ(seen.item_vec(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_FALSE(seen.push_data(-1, false));
  EXPECT_FALSE(seen.push_data(3, false));

  // With the switch on, story 3 counts as unseen although it is in the set, so the push refused
  // just above now succeeds.
  conf::set_is_story_test(true);
  EXPECT_FALSE(seen.is_exist(3));
  EXPECT_TRUE(seen.push_data(3, false)) << "the story test switch shows and records a story again";
  // The switch is global configuration, so it is turned off again before another test can run with
  // it.
  conf::set_is_story_test(false);
}

}  // namespace
}  // namespace vesk::test

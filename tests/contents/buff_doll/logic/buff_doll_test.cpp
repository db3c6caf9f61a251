// The buff dolls: advert and period grants, charges of the clock and of a refund, the
// ability rolls, the save group and the dolls' part of the global buffs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "contents/buff_doll/logic/data/save_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/registry.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/display/display_stage.h"
#include "support/fake_services.h"
#include "support/game_boot.h"
#include "support/harness.h"

namespace vesk::test {
namespace {

using contents::buff_doll::logic::buff_doll_enum;
using contents::buff_doll::logic::buff_doll_info_manager;
using contents::buff_doll::logic::buff_doll_manager;
using contents::buff_doll::logic::buff_doll_time_manager;
using logic::ability::ability_stat_data;

// Runs the doll store, its clock and the purchase rules against a fake clock and a database file
// of each test's own. Dolls enter the store by a grant, a bought period or a loaded record; the
// clock only counts seconds, and a separate charge takes the counted seconds off the dolls and
// removes the spent ones. The global buffs are then derived from the dolls that remain. The
// process is booted before the display, and the clocks start last.
class buff_doll_test : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Naming the file after the running test keeps one test's saved dolls out of the next.
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-buff-doll" / (std::string(info->name()) + ".db");
    clock_ = boot_process(db_path_);
    ASSERT_TRUE(clock_);
    display_ = boot_display();
    start_clocks();
  }
  void TearDown() override { shut_down(display_); }

  static buff_doll_info_manager& store() { return buff_doll_info_manager::getInstance(); }
  static buff_doll_time_manager& ticker() { return buff_doll_time_manager::getInstance(); }
  // A doll as loading a saved record makes it.
  static void own(int in_type, int in_sec, int in_ability = -1, double in_ratio = 0.15) {
    nlohmann::ordered_json obj = nlohmann::ordered_json::object();
    // Loading replaces the whole set, so the dolls already held are copied into the new object
    // first. That lets a test call this several times to build up a set.
    for (int type : store().index_vec()) {
      const auto* d = store().get_item(type);
      obj[std::to_string(type)] = {
          {"r_s", d->remain_sec()},
          {"a", d->ability() ? nlohmann::ordered_json(d->ability()->save()) : nlohmann::ordered_json()}};
    }
    // The ordered object keeps the place of a type it already has and appends a new one, so the
    // order of the calls becomes the order of the store.
    obj[std::to_string(in_type)] = {
        {"r_s", in_sec},
        {"a", in_ability < 0 ? nlohmann::ordered_json()
                             : nlohmann::ordered_json(ability_stat_data(in_ability, in_ratio, 1, -1, -1).save())}};
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(store().load_info(&obj));
  }
  // Gives -1 for a doll that is not there, which keeps it apart from a doll held with 0 s left.
  static int sec_of(int in_type) {
    const auto* d = store().get_item(in_type);
    return d ? d->remain_sec() : -1;
  }
  static nlohmann::json stored() {
    auto& group = contents::buff_doll::logic::data::save_data::getInstance();
    return group.make_info_obj();
  }

  std::filesystem::path db_path_;
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;
};

TEST_F(buff_doll_test, an_advert_doll_lasts_900_s_and_a_second_one_replaces_it) {
  ASSERT_TRUE(store().add_item(buff_doll_enum::TYPE_GOLD));
  // The second grant starts the time afresh: the doll has 900 s afterwards, not 1800.
  ASSERT_TRUE(store().add_item(buff_doll_enum::TYPE_GOLD));
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{0}));
  EXPECT_EQ(sec_of(0), 900);
  const auto* a = store().get_item(0)->ability();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->index(), 0) << "the gold doll's only ability is given again";
  // The rolled ratio lies from 0.1 up to but not including 0.2, so it stays below the 0.2 that a
  // bought period gives.
  EXPECT_GE(a->ratio(), 0.1);
  EXPECT_LT(a->ratio(), 0.2);
  ASSERT_TRUE(platform::local_storage::getInstance().get("/|buff_doll_data|e")) << "the grant is saved";

  for (int type : {buff_doll_enum::TYPE_PERIOD, 9, -1}) EXPECT_FALSE(store().add_item(type)) << type;
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{0}));
  EXPECT_FALSE(store().add_remain_time(1, 600)) << "no knight doll";
  EXPECT_TRUE(store().add_remain_time(0, 600));
  EXPECT_EQ(sec_of(0), 1500);
}

TEST_F(buff_doll_test, a_charge_removes_dolls_below_1_s_and_the_clock_counts_only_while_it_runs) {
  EXPECT_FALSE(ticker().start_timer()) << "no doll, no clock";
  own(0, 5, 0);
  own(1, 6, 40);
  ASSERT_TRUE(ticker().start_timer());
  EXPECT_FALSE(ticker().start_timer());
  int ticks = 0;
  auto handle = platform::listen(ticker(), buff_doll_time_manager::EVENT_SEC_UPDATE, [&](const auto&) { ++ticks; });
  // 3000 ms in steps of 100 ms make three whole seconds, hence three events.
  run_for(nullptr, 3000, 100);
  EXPECT_EQ(ticks, 3);
  ASSERT_TRUE(ticker().stop_timer());
  run_for(nullptr, 3000, 100);
  EXPECT_EQ(ticker().total_sec(), 3) << "stopped: nothing more is counted, the count stays";
  ASSERT_TRUE(ticker().start_timer());
  run_for(nullptr, 2000, 100);
  // The count is now 3 + 2 = 5 s. The gold doll goes from 5 to 0 and is removed, the knight doll
  // from 6 to 1 and is kept. The charge also uses up the count, so a second one straight after it
  // has nothing to take.
  ASSERT_TRUE(ticker().sub_remain_time());
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{1}));
  EXPECT_EQ(sec_of(1), 1) << "a doll at exactly 1 s stays";
  EXPECT_TRUE(ticker().did_start_timer());
  EXPECT_FALSE(ticker().sub_remain_time()) << "nothing counted";

  run_for(nullptr, 1000, 100);
  // The knight doll drops from 1 to 0 s, which empties the store.
  ASSERT_TRUE(ticker().sub_remain_time());
  EXPECT_FALSE(store().is_exist());
  EXPECT_FALSE(ticker().did_start_timer()) << "the last doll gone stops the clock";
  EXPECT_EQ(stored(), (nlohmann::json{{"i", nlohmann::json::object()}}));
}

TEST_F(buff_doll_test, a_refunded_period_charges_only_the_period_and_its_dolls) {
  ASSERT_TRUE(buff_doll_manager::getInstance().buy_period(buff_doll_enum::BUFF_1M_SEC));
  // Added after the purchase, so the store holds the three period records and one advert doll when
  // the refund comes.
  own(buff_doll_enum::TYPE_MAGIC, 600, 194, 0.4);
  // The period's dolls go from 2592000 to 0 and are removed along with the period record. A refund
  // that charged every doll would have removed the magic doll too, as it has just 600 s.
  ASSERT_TRUE(logic::services::buff_dolls().sub_remain_time_all(buff_doll_enum::BUFF_1M_SEC));
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{2}));
  EXPECT_EQ(sec_of(2), 600) << "the advert magic doll keeps its time";
}

TEST_F(buff_doll_test, a_first_period_replaces_advert_gold_and_a_second_adds_to_it) {
  EXPECT_FALSE(buff_doll_manager::getInstance().buy_period(0));
  own(0, 300, 0, 0.15);
  own(2, 400, 194, 0.4);
  ASSERT_TRUE(ticker().start_timer());
  // Leaves 2 s counted but not yet charged, so that the tests below can tell whether a purchase
  // charges them.
  run_for(nullptr, 2000, 100);
  EXPECT_FALSE(buff_doll_manager::getInstance().buy_period(0));
  EXPECT_EQ(ticker().total_sec(), 2) << "a refused period charges nothing";

  int refreshes = 0;
  auto handle = platform::listen(buff_doll_manager::getInstance(), buff_doll_manager::EVENT_REFRESH,
                                 [&](const auto&) { ++refreshes; });
  // An accepted purchase takes the 2 waiting seconds off first, so the magic doll goes from 400 to
  // 398. The gold doll's 300 advert seconds are not carried over: it holds exactly the period's
  // 2592000.
  ASSERT_TRUE(buff_doll_manager::getInstance().buy_period(buff_doll_enum::BUFF_1M_SEC));
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(sec_of(0), 2592000);
  EXPECT_EQ(store().get_item(0)->ability()->ratio(), 0.2);
  EXPECT_EQ(sec_of(1), 2592000);
  EXPECT_EQ(store().get_item(1)->ability()->ratio(), 0.2);
  EXPECT_EQ(sec_of(3), 2592000);
  EXPECT_EQ(store().get_item(3)->ability(), nullptr);
  EXPECT_EQ(sec_of(2), 398) << "the magic doll is only charged";
  // The knight ability is rolled at random, so it is remembered here rather than compared with a
  // fixed id.
  const int knight = store().get_item(1)->ability_index();

  // No time runs between the two purchases, so nothing is charged and the sums are exactly 2592000
  // + 100.
  ASSERT_TRUE(buff_doll_manager::getInstance().buy_period(100));
  EXPECT_EQ(sec_of(0), 2592100);
  EXPECT_EQ(sec_of(3), 2592100);
  EXPECT_EQ(store().get_item(1)->ability_index(), knight) << "a second period keeps the abilities";

  EXPECT_FALSE(store().change_ability(1, knight));
  EXPECT_FALSE(store().change_ability(1, 0)) << "not a knight ability";
  // Picks a knight ability that differs from the rolled one, because a change to the current
  // ability is refused.
  const int other = knight == 36 ? 246 : 36;
  ASSERT_TRUE(store().change_ability(1, other));
  const auto* a = store().get_item(1)->ability();
  EXPECT_EQ(a->index(), other);
  EXPECT_EQ(a->ratio(), 0.2);
  EXPECT_EQ(a->probability(), 1);
  EXPECT_EQ(a->cooltime(), -1);
}

TEST_F(buff_doll_test, rolls_skip_the_current_and_the_deprecated_ability) {
  auto& rules = buff_doll_manager::getInstance();
  struct row {
    int type;
    int avoid;
    std::vector<int> allowed;
  };
  // Each row gives the doll type, the ability to avoid (-1 for none) and the ids that may come. In
  // the last row the gold doll's single ability is returned although it is the one to avoid.
  for (const row& r : std::vector<row>{{1, 40, {36, 246, 247}}, {2, -1, {120, 194}}, {2, 120, {194}}, {0, 0, {0}}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) {
      auto a = rules.make_random_ability(r.type, r.avoid);
      ASSERT_TRUE(a);
      ++seen[a->index()];
    }
    for (const auto& [id, n] : seen)
      EXPECT_NE(std::find(r.allowed.begin(), r.allowed.end(), id), r.allowed.end()) << r.type << " gave " << id;
    // With the check above, equal sizes mean that each allowed id came up at least once and no
    // other did.
    EXPECT_EQ(seen.size(), r.allowed.size()) << r.type;
    // The bound is half of an even share: with three ids 300 / 3 / 2 = 50, so each must come more
    // than 50 times. This catches a lopsided roll and still leaves room for chance.
    for (const auto& [id, n] : seen) EXPECT_GT(n, 300 / static_cast<int>(r.allowed.size()) / 2) << id;
  }
  // The period type has no ability to roll, so the result is empty.
  EXPECT_FALSE(rules.make_random_ability(3, -1));
  auto fixed = rules.make_random_ability(1, -1, 0.2);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->ratio(), 0.2);
  EXPECT_EQ(fixed->probability(), 1);
  EXPECT_EQ(fixed->duration(), -1);
}

TEST_F(buff_doll_test, the_group_keeps_the_order_and_reads_old_records) {
  // The types go in as 1, 3, 0, an order that sorting by number would change, so the positions in
  // the text show that the order of adding is kept.
  own(1, 50, 40, 0.12);
  own(3, 70);
  own(0, 60, 0, 0.2);
  const std::string text = contents::buff_doll::logic::data::save_data::getInstance().make_info_text();
  EXPECT_LT(text.find("\"1\""), text.find("\"3\""));
  EXPECT_LT(text.find("\"3\""), text.find("\"0\""));
  EXPECT_NE(text.find("\"3\":{\"r_s\":70,\"a\":null}"), std::string::npos) << text;
  EXPECT_NE(text.find("{\"i\":40,\"p\":1.0,\"r\":0.12,\"c\":-1.0,\"d\":-1.0}"), std::string::npos) << text;

  // A missing "r_s" reads 0 s (gone at the next charge); the magic doll's old boss
  // damage id takes its global form.
  const auto old = nlohmann::json::parse(R"({"2": {"a": {"i": 68, "p": 1, "r": 0.15, "c": -1, "d": -1}}, "0": null})");
  // The load drops the three dolls from above, and the null record under "0" makes no doll.
  ASSERT_TRUE(store().load_info(&old));
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{2}));
  EXPECT_EQ(sec_of(2), 0);
  EXPECT_EQ(store().get_item(2)->ability_index(), 120);
  // A null object is refused and leaves the loaded doll in place.
  EXPECT_FALSE(store().load_info(static_cast<const nlohmann::json*>(nullptr)));
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{2}));
}

TEST_F(buff_doll_test, doll_buffs_reach_every_dungeon_but_pvp_and_go_with_the_last_doll) {
  int stale_marks = 0;
  // Counts how often the hero's stats are marked as out of date.
  fake<fake_hero>().on_reset_did_refresh_stat = [&] {
    ++stale_marks;
    return true;
  };
  own(1, 100, 40, 0.2);
  own(2, 100, 120, 0.15);
  ASSERT_TRUE(buff_doll_manager::getInstance().refresh_global_buff(false));
  auto& stats = logic::global_buff::global_buff_stat_manager::getInstance();
  auto& abilities = logic::global_buff::global_buff_ability_manager::getInstance();
  for (int dungeon : {20, 23, 27}) {
    // The knight's ability 40 is read from the stat table, the magic doll's 120 from the ability
    // table.
    ASSERT_TRUE(stats.get_ability(1, dungeon, 40)) << dungeon;
    EXPECT_EQ(stats.get_ability(1, dungeon, 40)->ratio(), 0.2);
    // The heroine (unit type 0) reads the boss damage under its unit form, 68.
    EXPECT_EQ(abilities.get_ratio(68, dungeon, 1, 0, -1, -1, -1), 0.15) << dungeon;
  }
  for (int dungeon : {34, 35}) EXPECT_FALSE(stats.get_ability(1, dungeon, 40)) << dungeon;
  EXPECT_FALSE(stats.get_ability(2, 20, 40)) << "the opponent side gets no doll buff";

  // The marks made while the dolls were set up are dropped, so the count below covers the two
  // removals alone, one mark for each.
  stale_marks = 0;
  ASSERT_TRUE(store().remove_item(1));
  ASSERT_TRUE(store().remove_item(2));
  EXPECT_FALSE(stats.get_ability(1, 20, 40));
  EXPECT_EQ(abilities.get_ratio(68, 20, 1, 0, -1, -1, -1), 0);
  EXPECT_EQ(stale_marks, 2) << "the heroine's stats drop the bonus also when no doll is left";
}

}  // namespace
}  // namespace vesk::test

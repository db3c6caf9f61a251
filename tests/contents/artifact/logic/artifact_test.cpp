// The artifact table, the owned artifacts with their save group and opponent copy, and
// the artifact rules: prices, buying, levelling, resetting and the global buff part.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/data/local_data.h"
#include "contents/artifact/logic/data/save_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/crafting_fixture.h"
#include "contents/shop/shop_installer.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/artifact_service.h"
#include "platform/core/event_dispatcher.h"
#include "support/server/fake_game_server.h"
#include "support/test_tables.h"

namespace vesk::test {
namespace {

using contents::artifact::logic::artifact_manager;
using artifact_rows = contents::artifact::logic::data::local_data;
using contents::artifact::logic::info::artifact_info_manager;
using nlohmann::json;

// Drives the artifact rules against the real table and the real owned store, with tutorial, hero
// and server faked. SetUp turns the rules' "buy" and "refresh" events into strings such as "buy 1"
// and counts how often the units are marked stale, so a test can check what was announced as well
// as the returned value. The tests reach the rules, the store and the save group through
// singletons, so a change made through one is read back through another. Tests are offline unless
// they call go_online(), which a reset needs and a purchase or level-up does not.
class artifacts : public crafting_test {
 protected:
  void SetUp() override {
    crafting_test::SetUp();
    record_notices();
    // One recorder serves both events. The payload must be an int32_t artifact index, since
    // any_cast throws on another type.
    for (const char* name : {"buy", "refresh"})
      handles_.push_back(platform::listen(rules(), name, [this, name](const platform::common_event& in_e) {
        events_.push_back(std::string(name) + " " + std::to_string(std::any_cast<int32_t>(in_e.object_)));
      }));
    // Counting the calls, not just noting one, lets a test tell a second stale mark from the
    // first.
    fake<fake_hero>().on_reset_did_refresh_stat = [this] {
      ++stale_marks_;
      return true;
    };
  }
  void TearDown() override {
    server_.reset();
    crafting_test::TearDown();
  }
  static artifact_manager& rules() { return artifact_manager::getInstance(); }
  static artifact_info_manager& owned() { return artifact_info_manager::getInstance(); }
  static contents::artifact::logic::data::save_data& group() {
    return contents::artifact::logic::data::save_data::getInstance();
  }
  // Gives -1 both for an artifact that is not owned and for one whose abilities are not computed
  // yet. Real ratios here are positive, so -1 cannot be mistaken for one.
  static double ratio_of(int32_t in_index) {
    const auto item = owned().get_item(in_index);
    return item && !item->ability_vec().empty() ? item->ability_vec()[0]->ratio() : -1;
  }
  // The loopback server with the player logged in, so that server contents are available.
  void go_online() {
    // The server has to exist before its address can be handed to conf and to the server list, and
    // the session becomes available only after events are pumped. Login and uid are then set
    // directly, without a login request.
    server_ = std::make_unique<fake_game_server>();
    conf::set_server_base("http://" + server_->address());
    logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(logic::network::Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
    logic::network::Session::getInstance().set_did_login(true);
    wallet().set_uid("u7");
    // Canned answers for the requests the save path may send: a stored version of 0, then success
    // for the version update and for the save itself.
    server_->on_reply("platform_version_get_req", {"0"});
    server_->on_reply("platform_version_set_req", {"1"});
    server_->on_reply("save_data_save4_req", {"1"});
  }

  std::unique_ptr<fake_game_server> server_;
  std::vector<platform::listener_handle> handles_;
  std::vector<std::string> events_;
  int stale_marks_ = 0;
};

TEST_F(artifacts, table_rows_read_their_abilities_and_conditions) {
  auto& table = artifact_rows::getInstance();
  // Indexes run from 0 to 72, so 73 is the first one past the end and must give no row, as must
  // -1.
  EXPECT_EQ(table.index_vec().size(), 73u);
  EXPECT_FALSE(table.get_data_using_index(73));
  EXPECT_FALSE(rules().get_data(-1));
  const auto row = rules().get_data(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->max_level(), 50);
  EXPECT_EQ(row->cost_type(), 4);
  ASSERT_EQ(row->ability_data_vec().size(), 1u);
  const auto& a = row->ability_data_vec()[0];
  EXPECT_EQ(a.index(), 206);
  EXPECT_DOUBLE_EQ(a.ratio(), 0.01);
  EXPECT_DOUBLE_EQ(a.prob(), 1);
  EXPECT_DOUBLE_EQ(a.cooltime(), 1) << "the kind of buy condition 1 is also the base cooltime";
  EXPECT_DOUBLE_EQ(a.duration(), -1);
  EXPECT_EQ(a.level_up_inc_type(), 0);
  EXPECT_DOUBLE_EQ(a.level_up_inc_value(), 0.01);
  ASSERT_EQ(row->buy_condition_vec().size(), 1u);
  EXPECT_EQ(row->buy_condition_vec()[0].type(), 1);
  EXPECT_EQ(row->buy_condition_vec()[0].count(), 200);
  EXPECT_EQ(rules().get_data(6)->buy_condition_vec()[0].count(), 400);
  EXPECT_EQ(rules().get_data(12)->icon_file_path(), conf::cdnurl() + "images/overview_img/artifact/12.png");
  for (int i = 0; i < 73; ++i) {
    const auto r = rules().get_data(i);
    ASSERT_TRUE(r) << i;
    // Rows 61 to 72, twelve in all, use cost type 7 and the other 61 rows use type 4.
    EXPECT_EQ(r->cost_type(), i >= 61 ? 7 : 4) << i;
    // The text keys count from 1 while rows count from 0, so row 0 would show "AFT_1" if its name
    // were not found in the language table.
    EXPECT_FALSE(r->name().empty() || r->name() == "AFT_" + std::to_string(i + 1)) << i;
  }

  // The artifact picture reads its row through the artifact service.
  const auto look = logic::services::artifacts().get_artifact_look(61);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->star, 3);
  EXPECT_EQ(look->cost_type, 7);
  EXPECT_EQ(look->icon_file_path, conf::cdnurl() + "images/overview_img/artifact/61.png");
  EXPECT_FALSE(logic::services::artifacts().get_artifact_look(73));

  // Rows without a second ability, with no ability at all, or with a count of 0.
  ASSERT_TRUE(::vesk::test::load_test_table(
      table, R"([{"i": 0, "a_i1": 5, "b_r1": 0.1, "a_i2": -1, "b_r2": 1, "b_c1": 1, "b_v1": 0},
                                  {"i": 1, "a_i1": -1, "b_r1": 0.1, "a_i2": -1, "b_r2": 0.2}])"));
  // Row 0 keeps ability 5 and drops the second slot because its index is -1, although that slot
  // has a ratio. Its condition is dropped for the count of 0, although a kind is given.
  EXPECT_EQ(rules().get_data(0)->ability_data_vec().size(), 1u);
  EXPECT_TRUE(rules().get_data(0)->buy_condition_vec().empty());
  // Both slots hold -1, so the ratios 0.1 and 0.2 alone create no ability.
  EXPECT_TRUE(rules().get_data(1)->ability_data_vec().empty());
  // The table is a singleton, so the two-row replacement must not stay in it.
  table.clear();
}

TEST_F(artifacts, owned_records_level_up_save_and_reload) {
  ASSERT_TRUE(owned().add_item(0));
  EXPECT_FALSE(owned().add_item(0)) << "owned already";
  ASSERT_TRUE(owned().add_item(6, false, false));
  EXPECT_EQ(owned().get_level(3), 0);
  // A new record starts at level 1, so two reinforcements bring artifact 0 to level 3 and its
  // ratio to 0.01 + 2 x 0.01 = 0.03. With artifact 6 at level 1 the level total is 4.
  ASSERT_TRUE(owned().reinforcement(0));
  ASSERT_TRUE(owned().reinforcement(0));
  EXPECT_DOUBLE_EQ(ratio_of(0), 0.03);
  EXPECT_EQ(owned().total_lv(), 4);
  // A saved record holds only index and level, keyed by the index as a string. Ratios are derived,
  // so they have to be computed again after loading.
  EXPECT_EQ(group().make_info_obj(), (json{{"i", {{"0", {{"i", 0}, {"l", 3}}}, {"6", {{"i", 6}, {"l", 1}}}}}}));
  EXPECT_TRUE(logic::services::artifacts().is_artifact_owned(6));
  EXPECT_FALSE(logic::services::artifacts().is_artifact_owned(1));

  // Emptying the store first proves that the records below come from the save group and not from
  // memory.
  owned().clear();
  ASSERT_TRUE(group().load());
  EXPECT_EQ(owned().index_vec(), (std::vector<int32_t>{0, 6}));
  EXPECT_EQ(ratio_of(0), -1) << "abilities wait for the enter-game step";
  ASSERT_TRUE(owned().refresh_stat(false));
  EXPECT_DOUBLE_EQ(ratio_of(0), 0.03);

  ASSERT_TRUE(owned().remove(6));
  EXPECT_FALSE(owned().remove(6));
  // An empty object is a valid load that replaces the remaining record. With nothing owned,
  // refresh_stat then reports false. A null pointer is refused instead, and the cast selects the
  // pointer overload.
  const json none = json::object();
  ASSERT_TRUE(owned().load_info(&none));
  EXPECT_FALSE(owned().refresh_stat(false));
  EXPECT_FALSE(owned().load_info(static_cast<const json*>(nullptr)));
}

TEST_F(artifacts, the_opponents_copy_is_computed_at_once_within_the_level_range) {
  EXPECT_FALSE(owned().reset_enemy()) << "no opponent loaded yet";
  // Level 10 at 0.01 a level gives 0.10. Level 900000 is cut to the table's maximum of 50, so an
  // opponent's record cannot push a ratio past what the table allows.
  ASSERT_TRUE(group().set_info_enemy(json{{"i", {{"3", {{"i", 3}, {"l", 10}}}, {"4", {{"i", 4}, {"l", 900000}}}}}}));
  const auto* enemy = owned().data_enemy();
  ASSERT_TRUE(enemy);
  ASSERT_EQ(enemy->index_vec.size(), 2u);
  EXPECT_DOUBLE_EQ(enemy->items.at(3)->ability_vec()[0]->ratio(), 0.10);
  EXPECT_EQ(enemy->items.at(4)->lv(), 50) << "an opponent's level past the maximum is held at it";
  EXPECT_TRUE(owned().index_vec().empty()) << "the player's store is untouched";
  EXPECT_TRUE(rules().refresh_global_buff_enemy());
  // Data without the "i" object is refused, and reset_enemy still finds a copy to drop afterwards.
  EXPECT_FALSE(group().set_info_enemy(json{{"x", 1}}));
  ASSERT_TRUE(owned().reset_enemy());
  EXPECT_FALSE(rules().refresh_global_buff_enemy());
}

TEST_F(artifacts, level_prices_and_totals) {
  struct row {
    int index, lv;
    double next, total;
  };
  // round(c + c_v x l) for the next level; c x L + c_v x L (L - 1) / 2 paid in all.
  for (const row& r : {row{0, 1, 55, 50}, row{0, 10, 100, 725}, row{0, 49, 295, 8330}, row{6, 10, 200, 1450}}) {
    const json saved = {{r.index, {{"i", r.index}, {"l", r.lv}}}};
    json obj = json::object();
    // The outer key has to be the index as text, the same shape the save group writes.
    obj[std::to_string(r.index)] = {{"i", r.index}, {"l", r.lv}};
    ASSERT_TRUE(owned().load_info(&obj));
    const auto item = owned().get_item(r.index);
    const auto data = rules().get_data(r.index);
    // Artifact 0 starts at 50 and adds 5 a level: at level 10 the next level costs 50 + 5 x 10 =
    // 100.
    EXPECT_EQ(rules().get_reinforcement_cost(item.get(), data.get()), r.next) << r.index << "@" << r.lv;
    // At level 10 the total is 50 x 10 + 5 x 10 x 9 / 2 = 725. At level 1 only the purchase price
    // of 50 has been paid.
    EXPECT_EQ(rules().get_total_cost(item.get(), data.get()), r.total) << r.index << "@" << r.lv;
  }
  // Without an owned record nothing has been paid, so the total is 0.
  EXPECT_EQ(rules().get_total_cost(nullptr, rules().get_data(0).get()), 0);
  EXPECT_EQ(rules().str_level_up_inc(&rules().get_data(0)->ability_data_vec()[0]), "레벨당 +1%");
}

TEST_F(artifacts, names_show_the_owned_level) {
  const std::string name = rules().get_data(0)->name();
  EXPECT_EQ(rules().str_name(0), "'" + name + "'");
  ASSERT_TRUE(owned().add_item(0, false, false));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(owned().reinforcement(0));
  // The prefix is the level itself, 1 from adding plus 2 reinforcements, and not the number of
  // reinforcements.
  EXPECT_EQ(rules().str_name(0), "+3 '" + name + "'");
  EXPECT_EQ(rules().str_name(99), "");
}

TEST_F(artifacts, buying_pays_once_and_the_tutorial_artifact_is_free) {
  // 60 rubies cover one purchase at 50. The 10 left make the refusal of artifact 2 a matter of
  // price, while artifact 1 is refused for being owned.
  wallet().ruby_add(60, "test", true);
  ASSERT_TRUE(rules().buy(1));
  EXPECT_EQ(wallet().ruby(), 10);
  EXPECT_FALSE(rules().buy(1)) << "owned already";
  EXPECT_FALSE(rules().buy(2)) << "10 rubies";
  EXPECT_EQ(wallet().ruby(), 10);
  EXPECT_EQ(events_, (std::vector<std::string>{"buy 1"}));
  // The three calls leave one notice between them.
  EXPECT_EQ(toasts_.size(), 1u);

  int steps = 0;
  fake<fake_tutorial>().on_is_playing = [](int in_type) { return in_type == 12; };
  fake<fake_tutorial>().on_next_step = [&](double, std::any) { return ++steps > 0; };
  // With tutorial 12 running, artifact 0 leaves the 10 rubies untouched and moves the tutorial on
  // by exactly one step.
  ASSERT_TRUE(rules().buy(0));
  EXPECT_EQ(wallet().ruby(), 10);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(owned().get_level(0), 1);
}

TEST_F(artifacts, levelling_stops_at_the_maximum_without_payment) {
  json obj = {{"0", {{"i", 0}, {"l", 49}}}};
  ASSERT_TRUE(owned().load_info(&obj));
  // The step from 49 to 50 costs 50 + 5 x 49 = 295, which leaves 105 of the 400.
  wallet().ruby_add(400, "test", true);
  ASSERT_TRUE(rules().reinforcement(0));
  EXPECT_EQ(wallet().ruby(), 105);
  EXPECT_EQ(owned().get_level(0), 50);
  EXPECT_DOUBLE_EQ(ratio_of(0), 0.5);
  EXPECT_FALSE(rules().reinforcement(0));
  EXPECT_EQ(wallet().ruby(), 105);
  EXPECT_FALSE(rules().reinforcement(1)) << "not owned";
  // The two refused calls announce nothing, so listeners redraw once.
  EXPECT_EQ(events_, (std::vector<std::string>{"refresh 0"}));
}

TEST_F(artifacts, an_emptied_buff_part_still_marks_the_units_stale) {
  ASSERT_TRUE(owned().add_item(0, false, false));
  // Cleared here so that marks made while adding the artifact are not counted.
  stale_marks_ = 0;
  EXPECT_TRUE(rules().refresh_global_buff(false));
  EXPECT_EQ(stale_marks_, 1);
  ASSERT_TRUE(owned().remove(0));
  // The last artifact's buff is gone from the part: the units must rebuild without it.
  EXPECT_FALSE(rules().refresh_global_buff(false));
  // The return value tells whether a buff is left, not whether the units were marked. A caller
  // must not take false as "nothing changed".
  EXPECT_EQ(stale_marks_, 2);
}

TEST_F(artifacts, a_reset_refunds_everything_paid_for_the_reset_price) {
  json obj = {{"0", {{"i", 0}, {"l", 10}}}};
  ASSERT_TRUE(owned().load_info(&obj));
  // The refusal must come before the record is touched, so the level is still 10 afterwards.
  EXPECT_FALSE(rules().reset(0)) << "offline";
  EXPECT_EQ(owned().get_level(0), 10);

  contents::shop::shop_installer::install();
  go_online();
  // The reset price is 1500 star stones, which leaves 100 of the 1600.
  wallet().star_stone_add(1600, "test", true);
  ASSERT_TRUE(rules().reset(0));
  EXPECT_EQ(wallet().star_stone(), 100);
  // The refund equals get_total_cost at level 10, the purchase price included.
  EXPECT_EQ(wallet().ruby(), 725);
  // The record is removed, not set back to level 1, so the save group below holds an empty object.
  EXPECT_EQ(owned().get_level(0), 0);
  EXPECT_EQ(group().make_info_obj(), (json{{"i", json::object()}}));
  EXPECT_EQ(events_, (std::vector<std::string>{"refresh 0"}));
  EXPECT_EQ(toasts_.size(), 1u);
  EXPECT_FALSE(rules().reset(0)) << "no longer owned";
}

}  // namespace
}  // namespace vesk::test

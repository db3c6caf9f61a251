// The bolteron record: the level reward, the soul-stone reserve that cleared levels fill,
// the daily return that pays it out (doubled for star stones), the repair of an empty
// reserve at login, the save group, and the return stored whole: a process that dies
// while the return is written loses neither the reserve nor the soul stones it pays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "contents/dungeon/dungeon_installer.h"
#include "contents/dungeon/logic/data/save_data_dungeon_bolteron.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/mission/api/new_day.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "contents/soul_stone/soul_stone_installer.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/storage.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using contents::dungeon::logic::dungeon_bolteron_info_manager;
using contents::dungeon::logic::dungeon_bolteron_manager;
using contents::dungeon::logic::dungeon_info_manager;
using nlohmann::json;
using strings = std::vector<std::string>;

constexpr int BOLTERON = 31;

class bolteron_record : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    start();
  }
  // A start of the game on the store as it is on disk: the managers forget what they
  // held and the save groups are read back.
  void start() {
    reset_net_singletons();
    install_providers_of({"soul_stone", "shop", "dungeon"});
    contents::dungeon::dungeon_installer::install();
    contents::soul_stone::soul_stone_installer::install();
    fake<fake_popup>().on_show_popup = [this](int in_kind, const std::string&, const std::string&,
                                              std::function<void()>) {
      shown_.push_back(in_kind);
      return true;
    };
    auto& boot = logic::game::boot_loader::getInstance();
    logic::save_data::save_data_manager::install_boot_loader();
    boot.set_state_data_load_complete();
    ASSERT_TRUE(boot.load_saved_data());
    for (int i = 0; i < 200 && !boot.did_load_saved_data(); ++i) advance(1);
    ASSERT_TRUE(boot.did_load_saved_data());
  }
  static dungeon_bolteron_info_manager& record() { return dungeon_bolteron_info_manager::getInstance(); }
  static logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
  static int soul_stones() { return contents::soul_stone::api::wallet().count(0); }
  static int level() { return dungeon_info_manager::getInstance().get_current_stage(BOLTERON); }
  static void set_level(int in_level) {
    ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, in_level, true));
  }
  // A banked reserve at a climbed level, as the climb leaves them.
  void climbed(int in_reserve, int in_level) {
    ASSERT_TRUE(contents::soul_stone::api::wallet().add(1, in_reserve, true)) << "type 1 goes to the reserve";
    set_level(in_level);
  }
  std::vector<int> shown_;
};

TEST(bolteron_reward, a_level_banks_one_plus_two_for_every_fifth_level) {
  for (const auto& [lv, stones] :
       std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 3}, {49, 19}, {50, 21}})
    EXPECT_EQ(dungeon_bolteron_manager::get_reward_value(lv), stones) << lv;
  int climb = 0;
  for (int lv = 1; lv <= 50; ++lv) climb += dungeon_bolteron_manager::get_reward_value(lv);
  EXPECT_EQ(climb, 520);
}

TEST_F(bolteron_record, additions_bank_in_the_reserve_saved_and_told) {
  int told = 0;
  auto h = platform::listen(record(), dungeon_bolteron_info_manager::EVENT_REFRESH_SOUL_STONE,
                            [&told](const platform::common_event&) { ++told; });
  EXPECT_FALSE(contents::soul_stone::api::wallet().add(1, 0, true));
  EXPECT_FALSE(record().add_reserved_soul_stone(0));
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(contents::soul_stone::api::wallet().add(1, 3, true));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(record().reserved_soul_stone(), 3);
  EXPECT_EQ(soul_stones(), 0) << "the reserve is not owned yet";
  start();
  EXPECT_EQ(record().reserved_soul_stone(), 3) << "saved at once";
}

TEST_F(bolteron_record, the_doubled_return_pays_the_reserve_twice_for_600_star_stones) {
  climbed(520, 51);
  // Star stones short: the shortage popup, and nothing changes.
  ASSERT_TRUE(wallet().star_stone_add(599, "", true));
  EXPECT_FALSE(record().do_return(true));
  EXPECT_EQ(shown_.size(), 1u) << "the wallet's shortage popup";
  EXPECT_EQ(record().reserved_soul_stone(), 520);
  EXPECT_EQ(record().return_count(), 0);
  EXPECT_TRUE(record().is_enable_return());
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 599);

  ASSERT_TRUE(wallet().star_stone_add(1, "", true));
  EXPECT_TRUE(record().do_return(true));
  EXPECT_EQ(soul_stones(), 1040);
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 0);
  EXPECT_EQ(record().take_soul_stone(), 1040);
  EXPECT_EQ(record().reserved_soul_stone(), 0);
  EXPECT_EQ(record().return_count(), 1);
  EXPECT_FALSE(record().is_enable_return());
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(dungeon_info_manager::getInstance().get_max_stage_all_time(BOLTERON), 51) << "the best ever stays";

  // Closed for the day: a second return is refused until a new day opens it.
  climbed(5, 3);
  EXPECT_FALSE(record().do_return(false));
  EXPECT_EQ(record().reserved_soul_stone(), 5);
  contents::mission::api::new_day::getInstance().run();
  EXPECT_TRUE(record().is_enable_return());
  EXPECT_TRUE(record().do_return(false));
  EXPECT_EQ(soul_stones(), 1045);
  EXPECT_EQ(record().return_count(), 2);
  start();
  EXPECT_EQ(soul_stones(), 1045);
  EXPECT_EQ(record().return_count(), 2);
  EXPECT_FALSE(record().is_enable_return());
  EXPECT_EQ(record().take_soul_stone(), 0) << "the taken amount is not saved";
}

TEST_F(bolteron_record, a_test_build_offers_the_return_again_the_same_day) {
  climbed(5, 3);
  ASSERT_TRUE(record().do_return(false));
  EXPECT_FALSE(record().is_enable_return());
  ASSERT_TRUE(conf::select_mode(conf::MODE_LOCAL));
  EXPECT_TRUE(record().is_enable_return());
  climbed(7, 4);
  EXPECT_TRUE(record().do_return(false));
  EXPECT_EQ(soul_stones(), 12);
  EXPECT_EQ(record().return_count(), 2);
}

TEST_F(bolteron_record, an_empty_reserve_returns_nothing) {
  set_level(4);
  EXPECT_FALSE(record().do_return(false));
  EXPECT_TRUE(record().is_enable_return());
  EXPECT_EQ(record().return_count(), 0);
  EXPECT_EQ(level(), 4);
}

// The login's step 19 rebuilds an empty reserve from the levels this climb cleared; a
// stored level past the climb (held to the common cap) banks no more than the whole climb
// (its sum once overflowed).
TEST_F(bolteron_record, the_login_repairs_an_empty_reserve) {
  for (const auto& [lv, reserve] : std::vector<std::pair<int, int>>{
           {11, 24}, {51, 520}, {common_lib::save_data::record_reader::LEVEL_CAP, 520}, {1, 0}}) {
    ASSERT_TRUE(record().reset());
    set_level(lv);
    ASSERT_TRUE(logic::game::boot_loader::getInstance().run_enter_game_step(19));
    EXPECT_EQ(record().reserved_soul_stone(), reserve) << lv;
  }
  start();
  EXPECT_TRUE(record().check_exception_reserved_soul_stone()) << "level 1 sets 0";
  ASSERT_TRUE(record().add_reserved_soul_stone(5));
  set_level(11);
  EXPECT_FALSE(record().check_exception_reserved_soul_stone());
  EXPECT_EQ(record().reserved_soul_stone(), 5);
}

TEST_F(bolteron_record, the_group_reads_missing_keys_as_defaults) {
  auto& group = contents::dungeon::logic::data::save_data_dungeon_bolteron::getInstance();
  ASSERT_TRUE(record().add_reserved_soul_stone(7));
  EXPECT_EQ(group.make_info_obj(), (json{{"i", {{"r_c", 0}, {"e_r", true}, {"r_ss", 7}}}}));
  const json no_info = json::object();
  (void)group.load_using_obj(&no_info);
  EXPECT_EQ(record().reserved_soul_stone(), 7) << "no \"i\" leaves the record";
  const json closed = {{"i", {{"e_r", false}}}};
  ASSERT_TRUE(group.load_using_obj(&closed));
  EXPECT_FALSE(record().is_enable_return());
  EXPECT_EQ(record().return_count(), 0);
  EXPECT_EQ(record().reserved_soul_stone(), 0);
  EXPECT_FALSE(group.set_info_enemy(closed)) << "no opponent copy";
}

// The return used to store the emptied reserve before the soul stones it paid: a death
// at the soul stones' write lost them. Now that death leaves, once the store is
// reopened, the reserve, the open return, the star stones and the level as they were.
TEST_F(bolteron_record, a_death_inside_the_return_loses_nothing) {
  climbed(520, 51);
  ASSERT_TRUE(wallet().star_stone_add(600, "", true));
  auto& store = platform::local_storage::getInstance();
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        store.set_write_check([](const strings& in_names) {
          for (const auto& n : in_names)
            if (n.find("bol_s") != std::string::npos) _exit(7);
          return true;
        });
        (void)record().do_return(true);
        _exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  start();
  EXPECT_EQ(record().reserved_soul_stone(), 520);
  EXPECT_TRUE(record().is_enable_return());
  EXPECT_EQ(soul_stones(), 0);
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 600);
  EXPECT_EQ(level(), 51);
  EXPECT_TRUE(record().do_return(true));
  start();
  EXPECT_EQ(soul_stones(), 1040);
  EXPECT_EQ(record().reserved_soul_stone(), 0);
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 0);
}

}  // namespace
}  // namespace vesk::test

// The boot's enter-game steps on the game's own services: the buff dolls' part of the
// global buffs (steps 14 and 19), the animal grants of step 17 and the main-dungeon
// repair of step 19, each read back from the saved groups or the buff store.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "logic/game/boot_loader.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "stages/login/boot_services.h"
#include "support/lobby_fixture.h"

namespace lobby_test {
namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::obj::animal::logic::info::animal_info_manager;

class enter_game_steps : public lobby_fixture {
 protected:
  void SetUp() override {
    lobby_fixture::SetUp();
    vesk::stages::login::boot_services::reset();
  }
  void TearDown() override {
    vesk::conf::clear();
    lobby_fixture::TearDown();
  }
  static void step(int in_step) { vesk::stages::login::boot_services::get().enter_game_step(in_step); }
  // The owned animals as the saved group holds them, in index order.
  static std::vector<int> saved_animals() {
    auto& owned = animal_info_manager::getInstance();
    owned.clear();
    EXPECT_TRUE(vesk::obj::animal::logic::data::save_data::getInstance().load());
    auto v = owned.index_vec();
    std::sort(v.begin(), v.end());
    return v;
  }
};

// The animal table: 1 to 4 are earned at infinity stages 2000, 5000, 10000 and 15000;
// 5 to 7 are bought; 0 is everyone's.
TEST_F(enter_game_steps, step_17_grants_animal_0_and_those_earned_past_their_infinity_stage) {
  struct row {
    const char* what;
    int infinity_best;
    bool test_build;
    std::vector<int> owned;
  };
  const std::vector<row> rows = {
      {"never in the infinity dungeon", 0, false, {0}},
      {"at 2000 exactly", 2000, false, {0}},
      {"past 5000", 5001, false, {1, 2, 0}},
      {"a test build", 0, true, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(vesk::conf::select_mode(r.test_build ? vesk::conf::MODE_LOCAL : vesk::conf::default_mode()));
    animal_info_manager::getInstance().clear();
    ASSERT_TRUE(animal_info_manager::getInstance().save());
    set_dungeon(21, r.infinity_best, r.infinity_best);
    step(17);
    EXPECT_EQ(animal_info_manager::getInstance().index_vec(), r.owned);
    auto sorted = r.owned;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(saved_animals(), sorted);
  }
}

TEST_F(enter_game_steps, step_19_counts_the_main_dungeon_as_passed_once_the_infinity_dungeon_is_reached) {
  auto& records = dungeon_info_manager::getInstance();
  struct row {
    const char* what;
    int infinity_best, main_current, main_best;
    int current_after, best_after;
  };
  const row rows[] = {
      {"not reached", 0, 50, 50, 50, 50},
      {"reached", 3, 50, 1500, 1, 2001},
      {"already repaired", 3, 7, 2001, 7, 2001},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    set_dungeon(21, r.infinity_best, r.infinity_best);
    set_dungeon(20, r.main_current, r.main_best);
    records.save();
    step(19);
    // Read back from the saved group.
    set_dungeon(20, 999, 999);
    ASSERT_TRUE(vesk::contents::dungeon::logic::data::save_data::getInstance().load());
    EXPECT_EQ(records.get_current_stage(20), r.current_after);
    EXPECT_EQ(records.get_max_stage_this_time(20), r.current_after == 1 ? 1 : r.main_best);
    EXPECT_EQ(records.get_max_stage_all_time(20), r.best_after);
  }
}

// Step 14 rebuilds the dolls' part of the global buffs; step 19 puts the period ratio
// back on a knight doll under a period, and the buff store follows the repaired ratio.
TEST_F(enter_game_steps, steps_14_and_19_build_the_doll_buffs_from_the_repaired_dolls) {
  using vesk::contents::buff_doll::logic::buff_doll_info_manager;
  using vesk::logic::global_buff::global_buff_manager;
  const auto buffed_attack = [] {
    const auto* v = vesk::logic::global_buff::global_buff_stat_manager::getInstance().get_ability(1, 20, 40);
    return v ? v->ratio() : 0.0;
  };
  // A knight doll of attack 0.15 and the period marker, as a saved group holds them.
  const auto dolls = nlohmann::json::parse(
      R"({"1": {"r_s": 100, "a": {"i": 40, "p": 1, "r": 0.15, "c": -1, "d": -1}}, "3": {"r_s": 100, "a": null}})");
  ASSERT_TRUE(buff_doll_info_manager::getInstance().load_info(&dolls));
  global_buff_manager::getInstance().reset(1);

  for (int s : {12, 13}) step(s);
  EXPECT_EQ(buffed_attack(), 0) << "no step before 14 builds the doll part";
  step(14);
  EXPECT_DOUBLE_EQ(buffed_attack(), 0.15);
  step(19);
  EXPECT_DOUBLE_EQ(buff_doll_info_manager::getInstance().get_item(1)->ability()->ratio(), 0.2);
  EXPECT_DOUBLE_EQ(buffed_attack(), 0.2);
}

// A step runs the parts joined to it by their order, parts of one order as they joined;
// a part joined again under its owner replaces the old one, and wiring outlives clear().
TEST_F(enter_game_steps, the_parts_of_a_step_run_by_order_and_a_rejoined_owner_replaces_its_part) {
  auto& boot = vesk::logic::game::boot_loader::getInstance();
  std::vector<std::string> ran;
  const int step_no = 90;  // past the walk's last step, so that no feature joined it
  EXPECT_FALSE(boot.run_enter_game_step(step_no));
  boot.join_enter_game_step(
      step_no, "late", [&] { ran.push_back("late"); }, 2);
  boot.join_enter_game_step(step_no, "first", [&] { ran.push_back("first (old)"); });
  boot.join_enter_game_step(step_no, "second", [&] { ran.push_back("second"); });
  boot.join_enter_game_step(step_no, "first", [&] { ran.push_back("first"); });
  boot.clear();
  EXPECT_TRUE(boot.run_enter_game_step(step_no));
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "late"}));
  for (const char* owner : {"late", "first", "second"}) boot.join_enter_game_step(step_no, owner, nullptr);
  EXPECT_FALSE(boot.run_enter_game_step(step_no));
}

}  // namespace
}  // namespace lobby_test

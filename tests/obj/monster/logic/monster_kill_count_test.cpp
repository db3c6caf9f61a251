// Monster kill counts: totals and stage counts, the flush into the hunt and daily
// missions at the end of a stage, the "monster" save group and the reset.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "logic/lang/lang_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/save_data.h"
#include "obj/monster/logic/info/monster_info_manager.h"
#include "service_installer.h"
#include "support/fake_services.h"

namespace {

using vesk::obj::monster::logic::info::monster_info_manager;
using json = nlohmann::json;

// The fixture replaces the mission service with a fake that writes down what the kill counter
// hands over, so a test compares the collected maps and save counts.
class monster_kills : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    // The counter needs to know which monsters are bosses, and clearing the table makes it read
    // the shipped rows instead of what an earlier test loaded.
    vesk::obj::monster::logic::data::local_data::getInstance().clear();
    counts.reset();
    auto& missions = vesk::test::fake<vesk::test::fake_mission>();
    // Amounts are added up and not stored, so kills handed over twice would show as a doubled
    // number.
    missions.on_add_monster_hunt_mission = [this](int index, int count) { hunt[index] += count; };
    missions.on_add_value = [this](int mission, int value) { daily[mission] += value; };
    missions.on_save = [this] { ++mission_saves; };
    missions.on_daily_mission_save = [this] { ++daily_saves; };
  }
  void TearDown() override {
    counts.reset();
    // The callbacks capture this fixture, so they must not be called once it is gone.
    vesk::logic::services::registry::reset();
  }

  monster_info_manager& counts = monster_info_manager::getInstance();
  std::map<int, int> hunt;
  std::map<int, int> daily;
  int mission_saves = 0;
  int daily_saves = 0;
};

TEST_F(monster_kills, stage_end_hands_ordinary_and_boss_kills_to_the_missions) {
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(counts.add_count(2, 1, false));
  EXPECT_TRUE(counts.add_count(14, 1, false));  // the skeleton king is a boss
  EXPECT_EQ(counts.get_count(2), 5);
  EXPECT_EQ(counts.get_count(14), 1);

  EXPECT_TRUE(counts.add_mission());
  EXPECT_EQ(hunt, (std::map<int, int>{{2, 5}, {14, 1}}));
  // Boss kills are kept apart from ordinary ones: six monsters died, yet the ordinary daily
  // mission gets 5 and the boss mission 1. The hunt missions above get both, by monster index.
  EXPECT_EQ(daily, (std::map<int, int>{{monster_info_manager::DAILY_MISSION_KILL, 5},
                                       {monster_info_manager::DAILY_MISSION_BOSS_KILL, 1}}));
  EXPECT_EQ(mission_saves, 1);
  EXPECT_EQ(daily_saves, 1);

  // The stage counts are gone, the totals stay; an empty stage still saves both groups.
  hunt.clear();
  // Both maps are emptied so that the second hand-over is judged alone. The save counters keep
  // running and therefore reach 2.
  daily.clear();
  EXPECT_TRUE(counts.add_mission());
  EXPECT_TRUE(hunt.empty());
  EXPECT_TRUE(daily.empty());
  EXPECT_EQ(mission_saves, 2);
  EXPECT_EQ(daily_saves, 2);
  EXPECT_EQ(counts.get_count(2), 5);
}

TEST_F(monster_kills, refused_counts_change_nothing) {
  // An amount of 0 is refused, and so is a negative index in the next line. Neither leaves
  // anything for the stage end.
  EXPECT_FALSE(counts.add_count(7, 0, true));
  EXPECT_FALSE(counts.add_count(-1, 3, false));
  EXPECT_EQ(counts.get_count(7), 0);
  counts.add_mission();
  EXPECT_TRUE(hunt.empty());
}

TEST_F(monster_kills, reset_also_drops_the_stage_kills) {
  counts.add_count(3, 2, false);
  counts.reset();
  EXPECT_EQ(counts.get_count(3), 0);
  // Two kills were waiting for the stage end. If the reset cleared the totals alone, they would
  // still arrive here.
  counts.add_mission();
  EXPECT_TRUE(daily.empty());
}

TEST_F(monster_kills, save_group_round_trip) {
  auto& group = vesk::obj::monster::logic::data::save_data::getInstance();
  // The save object maps the monster index, written as a text key, to its total.
  EXPECT_TRUE(group.set_info(json{{"i", {{"5", 10}, {"24", 3}}}}));
  EXPECT_EQ(counts.get_count(5), 10);
  EXPECT_EQ(counts.get_count(6), 0);
  counts.add_count(5, 2, false);
  // The loaded 10 and the 2 new kills give 12, and monster 24 is written back untouched. The
  // parentheses around the expected value keep the macro from splitting it at its commas.
  EXPECT_EQ(group.make_info_obj(), (json{{"i", {{"5", 12}, {"24", 3}}}}));

  // A stored object without "i" keeps the totals; a null one is refused.
  EXPECT_TRUE(group.set_info(json::object()));
  EXPECT_EQ(counts.get_count(24), 3);
  // A default json value is null, which differs from the empty object accepted above.
  EXPECT_FALSE(group.set_info(json()));
  EXPECT_EQ(counts.get_count(24), 3);
}

TEST_F(monster_kills, unit_death_hook_counts_through_the_service) {
  using vesk::logic::services::registry;
  // From here on the registry holds the real services, so the next call shows that the registered
  // monster service feeds the same counter singleton.
  vesk::service_installer::install();
  EXPECT_TRUE(::vesk::logic::services::monsters().add_count(9, 1, false));
  EXPECT_EQ(counts.get_count(9), 1);
  auto& records = ::vesk::logic::services::unit_records();
  // The first argument picks the table: 2 asks the monsters and 1 the pets. An index the table
  // lacks gives null, as pet 99 shows.
  EXPECT_NE(records.get_unit_local_data(2, 9), nullptr);
  EXPECT_NE(records.get_unit_local_data(1, 9), nullptr) << "pets answer from the pet table";
  EXPECT_EQ(records.get_unit_local_data(1, 99), nullptr);
  EXPECT_EQ(records.get_material_index(2, 14), 13);
  EXPECT_EQ(records.get_material_index(2, 0), -1);
}

}  // namespace

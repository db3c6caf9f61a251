/*
 * Runs the enemy side of a battle against fake services and checks how reserved units are spawned
 * and how deaths are booked. Reserving, building and load reports are separate steps: items are
 * queued, one build call turns the queue into units, and the completion message waits for the last
 * report. A death passes through the monster counter, the stack of dead units and the reward
 * message. Delayed messages show up only once the fixture's clock is run forward.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "logic/battle/battle_manager.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"

namespace {

// Reserved monsters are built in the fixture list and report their load when the test
// says so, in any order.
class team_spawn : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    // Answers true without reporting a load, so completion stays open until report() is called.
    // Every list handed in has to be a fixture_list, since static_cast does not check it.
    vesk::test::fake<vesk::test::fake_enemy_side>().on_make_reserved_item =
        [this](vesk::obj::unit::unit_list& in_list, const vesk::obj::unit::data::unit_reserve_data& in_e) {
          built_.push_back(
              static_cast<battle_units_test::fixture_list&>(in_list).add(in_e.type(), in_e.index(), {}, 900, 475));
          return true;
        };
    listen_hub("all_reserved_unit_loaded");
  }
  // Valid only after make_reserved_item() has filled built_; the position is not range checked.
  void report(int in_i) { enemy_->loaded_reserve_item(2, built_[in_i]->index()); }
  std::vector<std::shared_ptr<battle_units_test::fixture_unit>> built_;
};

TEST_F(team_spawn, completion_comes_after_the_last_load_report) {
  EXPECT_FALSE(enemy_->make_reserved_item());  // empty queue
  EXPECT_FALSE(enemy_->add_reserve_item(-1, 3, 1, 0, 0, 0));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(enemy_->add_reserve_item(2, 7, 1, 0, 0, 0));
  ASSERT_TRUE(enemy_->make_reserved_item());
  ASSERT_EQ(built_.size(), 3u);
  EXPECT_EQ(enemy_->unit_reserved_items()->size(), 3u);  // building takes nothing out

  EXPECT_FALSE(enemy_->loaded_reserve_item(2, 99));  // a summoned unit: no entry
  report(2);
  report(0);
  // Time has to pass here: the message is sent with a delay, so an empty list right after
  // report(0) would prove nothing.
  run(5);
  EXPECT_TRUE(sends("all_reserved_unit_loaded").empty());
  const double last = clock_->now_ms();
  report(1);
  EXPECT_TRUE(sends("all_reserved_unit_loaded").empty());  // 1 ms later
  run(2);
  ASSERT_EQ(sends("all_reserved_unit_loaded").size(), 1u);
  EXPECT_EQ(std::any_cast<int>(sends("all_reserved_unit_loaded")[0].data), 2);
  EXPECT_NEAR(sends("all_reserved_unit_loaded")[0].at_ms - last, 1, 1e-9);
}

TEST_F(team_spawn, dead_enemies_are_counted_stacked_and_rewarded) {
  std::vector<int> counted;
  vesk::test::fake<vesk::test::fake_monster>().on_add_count = [&](int in_i, int in_n, bool in_save) {
    EXPECT_EQ(in_n, 1);
    EXPECT_FALSE(in_save);
    counted.push_back(in_i);
    return true;
  };
  listen_hub("event_make_reward_after_monster_dead");
  listen_hub("unit_remove");
  listen_hub("unit_dead");
  auto a = enemy(7, {}, 800);
  auto drooby = enemy(64, {}, 850);
  auto b = enemy(8, {}, 900);
  a->dead(true);
  drooby->dead(true);
  EXPECT_EQ(sends("unit_remove").size(), 2u);
  EXPECT_EQ(enemy_->unit_items_alive().size(), 1u);
  const double died_at = clock_->now_ms();
  b->dead(true);
  // Compared before the clock moves, so the count has to be made within dead() itself. Index 64 is
  // counted although it is never stacked.
  EXPECT_EQ(counted, (std::vector<int>{7, 64, 8}));
  // "unit_dead" leaves 1 ms after the dead state's enter, after the removal.
  EXPECT_TRUE(sends("unit_dead").empty());
  run(1);
  ASSERT_EQ(sends("unit_dead").size(), 3u);
  EXPECT_DOUBLE_EQ(sends("unit_dead")[2].at_ms, died_at + 1);
  // Drooby is not stacked; the newest death pops first.
  EXPECT_EQ(enemy_->pop_dead_index()->index(), 8);
  EXPECT_EQ(enemy_->pop_dead_index()->index(), 7);
  EXPECT_FALSE(enemy_->has_dead_unit());
  const auto& rewards = sends("event_make_reward_after_monster_dead");
  ASSERT_EQ(rewards.size(), 3u);
  auto last_flag = [&](int in_i) {
    return std::any_cast<vesk::logic::battle::battle_manager::reward_after_monster_dead_data>(rewards[in_i].data)
        .is_last_monster;
  };
  EXPECT_FALSE(last_flag(0));
  EXPECT_FALSE(last_flag(1));
  EXPECT_TRUE(last_flag(2));
  EXPECT_FALSE(a->visible());
}

TEST_F(team_spawn, pvp_kills_are_not_counted) {
  int counted = 0;
  // Hooked up although no call is expected, so that a stray count would show.
  vesk::test::fake<vesk::test::fake_monster>().on_add_count = [&](int, int, bool) { return ++counted, true; };
  set_stage(34);
  enemy(7, {}, 800)->dead(true);
  EXPECT_EQ(counted, 0);
}

}  // namespace

/*
 * Checks how the two sides of a battle report their units and carry out commands meant for a whole
 * side. The tests place units through the battle fixture, then ask the side utilities or the enemy
 * side object and compare the answers with the units placed. The utilities are singletons that
 * look at the current battle, so units must be on the field, and dead or hidden where needed,
 * before a question is asked. Effects that come on later frames are seen by stepping the clock
 * with run.
 */
#include <gtest/gtest.h>

#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"

namespace {

using vesk::obj::team::util::util_enemy_team;
using vesk::obj::team::util::util_my_team;
using vesk::obj::unit::unit_enum;

class team_side : public battle_units_test::unit_battle_fixture {
 public:
  // Only type and index matter to these tests; the other four fields get the same fixed values
  // each time.
  static vesk::obj::unit::data::unit_reserve_data reserve(int in_type, int in_index) {
    return {in_type, in_index, 1, 0, 0, 0};
  }
};

TEST_F(team_side, vectors_from_the_lists_and_from_the_alive_vector) {
  auto& util = util_enemy_team::getInstance();
  auto a = enemy(1, {}, 800);
  auto b = enemy(2, {}, 850);
  auto hidden = enemy(3, {}, 900);
  hidden->hide();
  b->brain()->dead();  // died, not yet gone from the alive vector
  // With true as third argument the lists are read: b is dead and hidden is not shown, so only a
  // remains.
  auto from_list = util.get_unit_vec(true, nullptr, true);
  ASSERT_TRUE(from_list);
  EXPECT_EQ(*from_list, (std::vector<std::shared_ptr<vesk::obj::unit::unit>>{a}));
  EXPECT_EQ(util.get_unit_vec(true, nullptr, true, true)->size(), 2u);  // with the dead
  // With false the alive vector is taken as it stands, so the dying b and the hidden unit are both
  // in it and only the excepted a is missing.
  auto alive = util.get_unit_vec(true, a.get(), false);
  EXPECT_EQ(*alive, (std::vector<std::shared_ptr<vesk::obj::unit::unit>>{b, hidden}));
  // Without a side object the enemy side has nothing, the player side its registry.
  EXPECT_EQ(util.get_unit(5, 1, false, false), nullptr);
  EXPECT_EQ(util_my_team::getInstance().get_unit(4, 0, false, false), nullptr);
  EXPECT_EQ(util.get_unit_using_id(-1), nullptr);
  EXPECT_EQ(util.get_unit_using_id(a->id()), a);
  enemy_->dispose();
  vesk::logic::battle::battle_manager::getInstance().set_enemy_team(nullptr);
  // A missing enemy side gives a null pointer and not an empty vector, so a caller has to test the
  // pointer first.
  EXPECT_EQ(util.get_unit_vec(true, nullptr, true), nullptr);
  EXPECT_TRUE(util_my_team::getInstance().get_unit_vec(true, nullptr, true)->empty());
}

TEST_F(team_side, hp_sum_existence_and_whole_side_commands) {
  auto& util = util_enemy_team::getInstance();
  auto a = enemy(1, {}, 800);
  auto b = enemy(2, {}, 850);
  auto c = enemy(3, {}, 900);
  EXPECT_DOUBLE_EQ(util.total_remain_hp(), 300);
  EXPECT_TRUE(util.is_unit_exist(2, -1, -1));
  EXPECT_FALSE(util.is_unit_exist(1, -1, -1));
  EXPECT_TRUE(util.show_bubble(1, -1, 0));
  EXPECT_FALSE(util.show_bubble(1, 1, 9));

  // Killing the whole side goes one frame apart, the dead one left out.
  b->brain()->dead();
  const double t0 = clock_->now_ms();
  ASSERT_TRUE(util.dead_all());
  std::vector<double> deaths;
  // Each pass steps one frame and notes a unit's id the first time it is seen dead, so the vector
  // ends up in the order of dying. After the first frame a is dead and c still lives.
  for (int i = 0; i < 4; ++i) {
    run(1000.0 / 60, 0.5);
    for (auto* u : {a.get(), c.get()})
      if (u->is_dead() && std::find(deaths.begin(), deaths.end(), u->id()) == deaths.end()) deaths.push_back(u->id());
    if (i == 0) {
      EXPECT_TRUE(a->is_dead() && !c->is_dead());
    }
  }
  EXPECT_EQ(deaths, (std::vector<double>{double(a->id()), double(c->id())}));
  EXPECT_DOUBLE_EQ(util.total_remain_hp(), 0);
  (void)t0;
}

TEST_F(team_side, enemy_side_keeps_one_big_boss_and_answers_its_queries) {
  EXPECT_EQ(enemy_->get_boss(), nullptr);
  auto boss = enemy(1, {}, 800);
  boss->set_boss(true);
  EXPECT_EQ(enemy_->get_boss(), boss);
  EXPECT_TRUE(util_enemy_team::getInstance().has_boss());
  // Indices outside 0 to 3 are refused; without the big-boss kinds nothing is made.
  EXPECT_FALSE(enemy_->make_reserved_monster_big(reserve(4, 7)));
  EXPECT_FALSE(enemy_->make_reserved_monster_big(reserve(4, 1)));
  EXPECT_EQ(enemy_->unit_count_for_log(), 1);
  // Both moves are measured from this x: a move by 0 is accepted but shifts nothing, a move by 15
  // adds exactly 15.
  const double x = boss->x();
  EXPECT_TRUE(enemy_->move(0));
  EXPECT_EQ(boss->x(), x);
  EXPECT_TRUE(enemy_->move(15));
  EXPECT_EQ(boss->x(), x + 15);
}

TEST_F(team_side, big_boss_stands_in_the_vectors_as_its_live_shown_parts) {
  using vesk::platform::make_node;
  auto& h = vesk::test::fake<vesk::test::fake_enemy_side>();
  auto boss = make_node<battle_units_test::fixture_unit>(4, 2000, 1, 2, battle_units_test::sheet{});
  boss->start(1000, 475);
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> parts;
  for (int i = 0; i < 3; ++i) {
    // The parts get ids 2001 to 2003. Only the first ends up both started and shown, because the
    // second is hidden below and the third never starts.
    auto p = make_node<battle_units_test::fixture_unit>(5, 2001 + i, i, 2, battle_units_test::sheet{});
    if (i != 2) p->start(1000 + 30 * i, 475);  // the third is not initialised yet
    parts.push_back(p);
  }
  parts[1]->hide();
  // Both hooks capture local variables by reference, so they are valid only while this test runs.
  h.on_make_monster_big = [&](const vesk::obj::unit::data::unit_reserve_data&) { return boss; };
  h.on_monster_big_items = [&](const vesk::obj::unit::unit&) { return parts; };
  auto before = enemy(1, {}, 800);
  ASSERT_TRUE(enemy_->make_reserved_monster_big(reserve(4, 0)));
  EXPECT_FALSE(enemy_->make_reserved_monster_big(reserve(4, 1)));  // one at a time
  auto after = enemy(2, {}, 850);
  EXPECT_EQ(vesk::logic::battle::battle_manager::getInstance().enemy_monster_big(), boss);

  auto& util = util_enemy_team::getInstance();
  auto vec = util.get_unit_vec(true, nullptr, false);
  // The boss was made between the two ordinary units, and its one usable part stands at that
  // place; the boss itself is not listed.
  EXPECT_EQ(*vec, (std::vector<std::shared_ptr<vesk::obj::unit::unit>>{before, parts[0], after}));
  EXPECT_EQ(util.get_unit_vec(true, parts[0].get(), false)->size(), 2u);  // an except part is left out
  EXPECT_EQ(util.get_unit_using_id(2001), parts[0]);
  EXPECT_EQ(util.get_unit(4, 0, false, false), boss);
  EXPECT_EQ(enemy_->unit_count_for_log(), 3);

  boss->brain()->dead();  // parts answer for a dead boss no more
  // Only the boss died, the parts were not touched, yet they can no longer be listed or found by
  // id.
  EXPECT_TRUE(enemy_->monster_big_obj_items().empty());
  EXPECT_EQ(util.get_unit_using_id(2001), nullptr);
}

}  // namespace

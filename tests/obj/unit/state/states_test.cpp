/*
 * Steps single units through tornado, flat move, skill, attack, death and move states and checks
 * where each one ends up. A test puts the unit into a state through its brain or a unit call, then
 * advances it with update and reads position, state, timers and hub messages. The unit's update
 * and the fixture's run are separate clocks, and some tests move just one of them. Hub listeners
 * are set before the state is entered, because the first message goes out on entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/state/state_dead_my_team.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables_loaded.h"

namespace {

using vesk::obj::unit::unit_enum;

class unit_states : public battle_units_test::unit_battle_fixture {
 public:
  // Runs frames until the unit's state is no longer in_state (at most in_max frames).
  int frames_in(vesk::obj::unit::unit& in_u, int in_state, int in_max = 2000) {
    // update takes seconds and run takes milliseconds, hence the factor of 1000. A unit not in the
    // state gives 0; a state that never ends gives in_max, so the test fails instead of hanging.
    int n = 0;
    while (in_u.brain()->current_state_type() == in_state && n < in_max) {
      in_u.update(FRAME, true);
      run(FRAME * 1000, FRAME * 1000);
      ++n;
    }
    return n;
  }
};

TEST_F(unit_states, tornado_turns_three_times_and_returns_to_its_start) {
  auto u = loose(1, 1, 1, {}, 500, 480);
  // Home y is 470 while the unit starts at 480, so the last check tells a return home from a
  // return to the starting row.
  u->set_home_pos(500, 470, true);
  u->set_dir(unit_enum::DIR_RIGHT);
  std::vector<int> dirs;
  ASSERT_TRUE(u->brain()->change_state(unit_enum::STATE_TORNADO_ATTACK));
  int last = u->target_dir();
  while (u->brain()->current_state_type() == unit_enum::STATE_TORNADO_ATTACK && dirs.size() < 10) {
    u->update(FRAME, true);
    if (u->target_dir() != last) dirs.push_back(last = u->target_dir());
    // Asked again because the update may have just ended the tornado. The margin is one frame of
    // travel, as a turn comes after the step that crosses the edge.
    if (u->brain()->current_state_type() == unit_enum::STATE_TORNADO_ATTACK) {
      EXPECT_GE(u->x(), -100 - 3000 * FRAME);
      EXPECT_LE(u->x(), 1460 + 3000 * FRAME);
    }
  }
  EXPECT_EQ(dirs, (std::vector<int>{unit_enum::DIR_LEFT, unit_enum::DIR_RIGHT, unit_enum::DIR_LEFT}));
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_MOVE);
  EXPECT_EQ(u->x(), 500);
  EXPECT_EQ(u->y(), 470);
}

TEST_F(unit_states, flat_move_flattens_one_unit_per_check_and_shakes_for_the_run) {
  listen_hub("shake");
  listen_hub("shake_stop");
  auto runner = loose(1, 1, 1, {}, 600);
  auto a = enemy(1, {}, 560);
  auto b = enemy(2, {}, 580);
  ASSERT_TRUE(runner->set_flat_move());
  ASSERT_EQ(sends("shake").size(), 1u);
  EXPECT_EQ(std::any_cast<double>(sends("shake")[0].data), 999);
  runner->update(0.06, true);  // first check: one of the two
  // Either unit may be flattened first, so the two answers are added rather than one unit being
  // named.
  const int flat_after_one = a->is_exist_cooltime(58) + b->is_exist_cooltime(58);
  EXPECT_EQ(flat_after_one, 1);
  runner->update(0.06, true);
  EXPECT_TRUE(a->is_exist_cooltime(58) && b->is_exist_cooltime(58));
  EXPECT_EQ(a->brain()->current_state_type(), unit_enum::STATE_FLAT);
  // Still exactly 3 because the runner alone has been updated so far.
  EXPECT_DOUBLE_EQ(a->get_remain_cooltime(58), 3);  // no skill duration: 3 s
  frames_in(*runner, unit_enum::STATE_FLAT_MOVE);
  EXPECT_EQ(runner->brain()->current_state_type(), unit_enum::STATE_MOVE);
  EXPECT_GE(runner->x(), 1460);
  EXPECT_EQ(sends("shake_stop").size(), 1u);
}

TEST_F(unit_states, a_skill_without_an_end_leaves_after_two_seconds_of_real_time) {
  vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int) -> std::optional<int> { return 1; };
  ASSERT_TRUE(vesk::test::skill_tables_loaded());
  listen_hub("event_character_dark_layer_visible");
  auto u = loose(1, 1, 1, {}, 300);
  u->data()->set_skill_index(45);
  ASSERT_TRUE(u->brain()->set_skill_state(u.get(), 45));
  // 120 frames make 2 s; the tolerance of one covers rounding in the summed frame times.
  EXPECT_NEAR(frames_in(*u, unit_enum::STATE_USE_SKILL), 120, 1);  // 2 s at normal speed
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_MOVE);
  // Never cast: the waiting skill timer of 2 s; the field darkened and lit again.
  EXPECT_DOUBLE_EQ(u->get_remain_cooltime(1), 2);
  EXPECT_EQ(sends("event_character_dark_layer_visible").size(), 2u);
}

TEST_F(unit_states, attack_state_gives_up_a_target_out_of_reach) {
  auto me = loose(1, 1, 1, {}, 300);
  auto far = enemy(1, {}, 900);
  me->set_attack_target(far);
  ASSERT_TRUE(me->brain()->change_state(unit_enum::STATE_ATTACK));
  me->update(FRAME, true);
  EXPECT_EQ(me->target_id(), -1);
  EXPECT_EQ(me->brain()->current_state_type(), unit_enum::STATE_MOVE);
}

TEST_F(unit_states, dead_player_body_walks_to_the_resting_strip) {
  auto pet = vesk::platform::make_node<battle_units_test::fixture_unit>(1, -1, 5, 1, battle_units_test::sheet{});
  pet->set_keep_body_when_dead();
  pet->start(400, 475);
  my_->pet_list()->add_made_unit(pet, true);
  pet->dead(true);
  ASSERT_EQ(pet->brain()->current_state_type(), unit_enum::STATE_DEAD);
  EXPECT_TRUE(pet->visible());
  EXPECT_FLOAT_EQ(pet->alpha(), 0.5f);
  EXPECT_TRUE(my_->has_dead_unit());
  // From 400 down to 50 is 350 px, about 210 frames at 100 px a second. The remaining frames show
  // that the body stays there, at most one step past 50.
  for (int i = 0; i < 400; ++i) pet->update(FRAME, true);
  EXPECT_LT(pet->x(), 50);
  EXPECT_GT(pet->x(), 50 - 100 * FRAME - 1e-3);
  EXPECT_EQ(pet->target_dir(), unit_enum::DIR_RIGHT);

  // Revived: full alpha again.
  pet->revival_hp(1);
  pet->set_move();
  EXPECT_FLOAT_EQ(pet->alpha(), 1.f);
}

}  // namespace

namespace {

TEST_F(unit_states, entering_the_move_state_stops_a_fade_running_on_the_unit) {
  auto u = loose(1, 1, 1, {}, 300);
  ASSERT_TRUE(u->brain()->change_state(unit_enum::STATE_IDLE));
  ASSERT_TRUE(u->hide(true));
  run(200);
  ASSERT_TRUE(u->brain()->change_state(unit_enum::STATE_MOVE));
  // Whatever alpha the broken-off fade left is the reference; 1500 ms more must neither change it
  // nor hide the unit.
  const float alpha = u->alpha();
  run(1500);
  EXPECT_TRUE(u->visible()) << "the fade's end no longer hides it";
  EXPECT_FLOAT_EQ(u->alpha(), alpha);
}

}  // namespace

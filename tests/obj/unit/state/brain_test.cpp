#include <gtest/gtest.h>

#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables_loaded.h"

namespace {

using vesk::obj::unit::unit_enum;
using vesk::obj::unit::state::brain_abstract;

class unit_brain : public battle_units_test::unit_battle_fixture {
 public:
  std::shared_ptr<battle_units_test::fixture_unit> u;
  brain_abstract* b = nullptr;
  void SetUp() override {
    unit_battle_fixture::SetUp();
    u = enemy(3, {}, 600);
    b = u->brain();
  }
};

TEST_F(unit_brain, acceptance_rules) {
  EXPECT_EQ(b->current_state_type(), -1);
  EXPECT_FALSE(b->is_action_enable_state());
  EXPECT_FALSE(b->change_state(-1));
  EXPECT_FALSE(b->change_state(unit_enum::STATE_APPEAR));  // an empty slot
  ASSERT_TRUE(b->change_state(unit_enum::STATE_IDLE));
  auto idle = b->current_state();
  EXPECT_FALSE(b->change_state(unit_enum::STATE_IDLE));  // never re-entered
  // A check state that is no longer current refuses the change.
  ASSERT_TRUE(b->change_state(unit_enum::STATE_STUN));
  EXPECT_FALSE(b->change_state(unit_enum::STATE_MOVE, idle.get()));
  EXPECT_TRUE(b->change_state(unit_enum::STATE_IDLE_COOLTIME, b->current_state().get()));

  // While dying only dead is taken.
  u->dead(false);
  ASSERT_EQ(b->current_state_type(), unit_enum::STATE_DEAD_ANI);
  for (int t : {unit_enum::STATE_MOVE, unit_enum::STATE_HURT, unit_enum::STATE_STUN, unit_enum::STATE_DAZZLE,
                unit_enum::STATE_FLAT, unit_enum::STATE_USE_SKILL, unit_enum::STATE_IDLE})
    EXPECT_FALSE(b->change_state(t)) << t;
  EXPECT_FALSE(u->set_hurt(true));
  EXPECT_TRUE(b->change_state(unit_enum::STATE_DEAD));
}

TEST_F(unit_brain, skill_state_takes_passive_like_skills_while_disabled) {
  vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int in_i) -> std::optional<int> {
    return in_i == 45 ? 1 : 0;
  };
  ASSERT_TRUE(vesk::test::skill_tables_loaded());
  u->data()->set_skill_index(45);
  b->change_state(unit_enum::STATE_STUN);
  EXPECT_FALSE(b->set_skill_state(u.get(), 12));  // active: not from stun
  EXPECT_TRUE(b->set_skill_state(u.get(), 45));
  EXPECT_EQ(b->current_state_type(), unit_enum::STATE_USE_SKILL);
  u->dead(true);
  EXPECT_FALSE(b->set_skill_state(u.get(), 45));
}

TEST_F(unit_brain, timers_advance_only_as_the_state_and_the_flag_allow) {
  b->change_state(unit_enum::STATE_IDLE_COOLTIME);
  b->add_cooltime(0, 1, false, true, false, true);
  b->update(0.5, false);  // the stage lets no timer run
  EXPECT_DOUBLE_EQ(b->get_remain_cooltime(0), 1);
  b->update(0.5, true);
  EXPECT_DOUBLE_EQ(b->get_remain_cooltime(0), 0.5);

  // Stunned: a buff timer runs out while the skill timer stands still (the attack
  // timer is dropped on entering and re-armed in full on leaving).
  b->add_cooltime(1, 1, false, true, false, true);
  b->change_state(unit_enum::STATE_STUN);
  EXPECT_FALSE(b->is_exist_cooltime(0));
  b->add_cooltime(45, 0.3, true, true, false, true);
  int ends = 0;
  auto h =
      vesk::platform::listen(*b, brain_abstract::EVENT_COOLTIME_END, [&](const vesk::platform::common_event& in_e) {
        if (const auto* d = in_e.get<vesk::obj::unit::cooltime::cooltime::event_data>(); d && d->type == 45) ++ends;
      });
  b->update(0.4, true);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(b->get_remain_cooltime(1), 1);
}

TEST_F(unit_brain, hp_rules_and_release) {
  EXPECT_FALSE(b->add_hp(0.5));
  EXPECT_FALSE(b->sub_hp(0.5));
  b->add_hp(1000);
  EXPECT_DOUBLE_EQ(b->hp(), b->max_hp());
  b->sub_hp(150);
  EXPECT_LT(b->hp(), 0);
  EXPECT_TRUE(b->is_dead());
  EXPECT_FALSE(b->add_attack_cooltime());
  b->reset_hp();
  ASSERT_TRUE(b->add_attack_cooltime());
  b->change_state(unit_enum::STATE_IDLE_COOLTIME);
  b->update(0.4, true);
  EXPECT_TRUE(b->add_attack_cooltime());  // restarts a running one
  EXPECT_DOUBLE_EQ(b->get_remain_cooltime(0), 1);
  b->clear();
  EXPECT_TRUE(b->is_dead());
  EXPECT_EQ(b->current_state_type(), -1);
  EXPECT_EQ(b->get_remain_cooltime(0), -1);
}

TEST_F(unit_brain, dying_ends_within_a_second_and_a_revived_unit_walks_on) {
  listen_hub("unit_dead_ing");
  listen_hub("unit_dead");
  u->dead(false);
  ASSERT_EQ(b->current_state_type(), unit_enum::STATE_DEAD_ANI);
  ASSERT_EQ(sends("unit_dead_ing").size(), 1u);
  EXPECT_EQ(std::any_cast<int>(sends("unit_dead_ing")[0].data), 2);
  for (int i = 0; i < 59; ++i) frame();
  EXPECT_EQ(b->current_state_type(), unit_enum::STATE_DEAD_ANI);
  frame();
  frame();
  EXPECT_EQ(b->current_state_type(), unit_enum::STATE_DEAD);
  EXPECT_EQ(sends("unit_dead").size(), 1u);

  // A second unit is brought back during its death: it leaves the dying state.
  auto v = enemy(4, {}, 700);
  v->brain()->change_state(unit_enum::STATE_IDLE);
  v->dead(false);
  ASSERT_EQ(v->brain()->current_state_type(), unit_enum::STATE_DEAD_ANI);
  v->revival_hp(1);
  frame();
  EXPECT_EQ(v->brain()->current_state_type(), unit_enum::STATE_MOVE);
  EXPECT_FALSE(v->is_dead());
}

}  // namespace

namespace {

// A tutorial cast (the opening's pet skill): the animation's skill moment moves the
// tutorial on once instead of using the skill, and its end brings the unit back to idle
// and out of the tutorial.
TEST_F(unit_brain, a_tutorial_cast_moves_the_tutorial_on_at_its_skill_moment_and_uses_nothing) {
  int steps = 0;
  vesk::test::fake<vesk::test::fake_tutorial>().on_next_step = [&](double, std::any) {
    ++steps;
    return true;
  };
  u->add_event();  // what a unit kind does when it is built: hear its model
  ASSERT_TRUE(u->ani_skill_tuto());
  ASSERT_NE(u->model(), nullptr);
  u->model()->dispatch_event_with(unit_enum::EVENT_SKILL);
  EXPECT_EQ(steps, 1);
  u->model()->dispatch_event_with(unit_enum::EVENT_SKILL_ANI_END);
  EXPECT_EQ(steps, 1);
  // Out of the tutorial: the next skill moment is the unit's own again.
  u->model()->dispatch_event_with(unit_enum::EVENT_SKILL);
  EXPECT_EQ(steps, 1);
}

}  // namespace

// The run data's acts, rewards and neutral values; the stage brain's guarded changes,
// bridge and clear; the shared idle, bridge and tutorial states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/state/state.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/core/clock.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"
#include "stages/ingame_abstract/state/state_tuto.h"
#include "stages/ingame_abstract/state/state_tuto_reset_formation.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace {

namespace ia = vesk::stages::ingame_abstract;
namespace vs = vesk::common_lib::state;
using vesk::obj::reward::logic::reward_data;

// --- run data -------------------------------------------------------------------------

TEST(ingame_run_data, acts_and_enemies_per_act_follow_the_enemy_count) {
  // The length of per_act is the expected number of acts, and its entries are the enemies of act
  // 1, act 2 and so on.
  struct row {
    int enemies;
    std::vector<int> per_act;
  };
  // The rows sit on both sides of a step: 10 enemies still fit one act, 11 need two, 20 fill two
  // and 25 need three. An uneven split puts the extra enemy in the last act, so 11 becomes 5 and
  // 6, and 25 becomes 8, 8 and 9.
  for (const row& r : std::vector<row>{
           {6, {6}}, {10, {10}}, {11, {5, 6}}, {15, {7, 8}}, {19, {9, 10}}, {20, {10, 10}}, {25, {8, 8, 9}}}) {
    ia::game_data_abstract d;
    ASSERT_TRUE(d.set_enemy_count(r.enemies));
    // The argument is the enemy count, not the number of acts: 25 passed here gives a max_act of
    // 3.
    ASSERT_TRUE(d.set_max_act(r.enemies));
    ASSERT_EQ(d.max_act(), static_cast<int>(r.per_act.size())) << r.enemies;
    for (int act = 1; act <= d.max_act(); ++act) {
      // Acts count from 1, hence the act - 1 when the expected row is read.
      d.set_act(act);
      EXPECT_EQ(d.current_act_appear_enemy_count(), r.per_act[act - 1]) << r.enemies << " act " << act;
      EXPECT_EQ(d.is_last_act(), act == d.max_act());
    }
    // Right after the last act is won: the stage is clear, the reward act is the last.
    d.set_act(d.max_act() + 1);
    // The flag is set while the act already stands one past the end, such as act 3 of 2 for 11
    // enemies. The stage must count as clear in just that position.
    d.set_is_battle_clear(true);
    EXPECT_TRUE(d.is_stage_clear());
    EXPECT_TRUE(d.is_last_act_for_reward());
  }
}

// A refused setter returns false and leaves the starting value of 1. The second half sets reset
// against clear: reset starts the acts over and can be followed by another run, while clear ends
// the use of the object.
TEST(ingame_run_data, refused_inputs_keep_the_values_and_clear_leaves_neutral_ones) {
  ia::game_data_abstract d;
  EXPECT_FALSE(d.set_enemy_count(-3));
  EXPECT_EQ(d.appear_enemy_count(), 1);
  EXPECT_FALSE(d.set_max_act(0));
  EXPECT_EQ(d.max_act(), 1);
  EXPECT_FALSE(d.add_gain_gold(0));
  // Half a unit is refused here just as the zero is above.
  EXPECT_FALSE(d.add_gain_star_stone(0.5));
  EXPECT_FALSE(d.add_reawrd_during_game(nullptr));
  d.set_is_pause(true);
  d.set_game_speed(2.5);
  d.set_enemy_count(15);
  // 15 enemies make two acts, so act 2 of 2 gives the reset below something to undo in both
  // values.
  d.set_max_act(15);
  d.set_act(2);
  ASSERT_TRUE(d.reset());
  // A reset keeps pause, speed and enemy count; the acts start over.
  EXPECT_TRUE(d.is_pause());
  EXPECT_EQ(d.game_speed(), 2.5);
  EXPECT_EQ(d.appear_enemy_count(), 15);
  EXPECT_EQ(d.act(), 1);
  EXPECT_EQ(d.max_act(), 1);

  ASSERT_TRUE(d.clear());
  EXPECT_FALSE(d.is_pause());
  // After clear the act is 0, not the 1 that a reset gives. That is why is_last_act is false below
  // although max_act is 1.
  EXPECT_EQ(d.act(), 0);
  EXPECT_EQ(d.max_act(), 1);
  EXPECT_EQ(d.appear_enemy_count(), 1);
  EXPECT_EQ(d.gold_per_unit(), 0);
  EXPECT_FALSE(d.is_stage_clear());
  EXPECT_FALSE(d.is_last_act());
  // Cleared data refuses a reset, so it cannot be brought back into use that way.
  EXPECT_FALSE(d.reset());
}

// The first three constructor arguments are type, index and value. Two rewards merge when type and
// index agree and neither carries extra data; the values are then added up.
TEST(ingame_run_data, gathered_rewards_merge_by_type_and_index_and_are_paid_once) {
  ia::game_data_abstract d;
  auto a = std::make_shared<reward_data>(8, 3, 3);
  ASSERT_TRUE(d.add_reawrd_during_game(a));
  ASSERT_TRUE(d.add_reawrd_during_game(std::make_shared<reward_data>(8, 3, 5)));
  // The extra data in the last argument keeps this reward apart from the plain one of type 8 and
  // index 3. The list thus ends with three entries: the merged one, this one and index 4.
  ASSERT_TRUE(d.add_reawrd_during_game(std::make_shared<reward_data>(8, 3, 1, 1, std::any(42))));
  ASSERT_TRUE(d.add_reawrd_during_game(std::make_shared<reward_data>(8, 4, 2)));
  ASSERT_EQ(d.gain_reward_vec().size(), 3u);
  // 3 + 5 = 8; the 1 of the reward with extra data is not in the sum.
  EXPECT_EQ(d.gain_reward_vec()[0]->value(), 8);
  // The pointers are compared, so the lookup must hand back the very object that was added first,
  // not a copy or the later one it absorbed.
  EXPECT_EQ(d.get_same_reward(std::make_shared<reward_data>(8, 3, 0)), a);
  // Extra data in the reward asked for rules out a match too: neither the plain entry nor the one
  // holding 42 is returned.
  EXPECT_EQ(d.get_same_reward(std::make_shared<reward_data>(8, 3, 0, 1, std::any(1))), nullptr);
  EXPECT_EQ(d.get_same_reward(std::make_shared<reward_data>(9, 3, 0)), nullptr);

  ia::game_data_abstract empty;
  // Taking an empty list still succeeds and sets the flag, so the second take is refused. Only the
  // reset makes another take possible.
  EXPECT_TRUE(empty.take_reward());
  EXPECT_TRUE(empty.did_take_reward());
  EXPECT_FALSE(empty.take_reward());
  ASSERT_TRUE(empty.reset());
  EXPECT_TRUE(empty.take_reward());
}

TEST(ingame_run_data, a_kill_is_worth_at_least_one_gold) {
  vesk::test::reset_all();
  ia::game_data_abstract d;
  // 0 and 0.4 are raised to 1 while 10 stays as it is. The setter returns true even when it raises
  // the value.
  for (double base : {0.0, 0.4, 10.0}) {
    ASSERT_TRUE(d.set_gold_per_unit(base));
    EXPECT_EQ(d.gold_per_unit(), std::max(1.0, base)) << base;
  }
}

// --- brain and states ---------------------------------------------------------------------

// Records what the states see; type 9 marks the exits of every state after clear.
std::vector<std::string> g_calls;

// Writes each callback with the state's name to g_calls, so a test can compare the exact order
// across states. The log is global because the brain builds its states itself in make_state.
class probe_state : public vs::state {
 public:
  explicit probe_state(std::string in_name) : name_(std::move(in_name)) {}
  void enter(vs::state_owner*) override { g_calls.push_back("enter " + name_); }
  void execute(vs::state_owner*, double) override { g_calls.push_back("execute " + name_); }
  void exit(vs::state_owner*) override { g_calls.push_back("exit " + name_); }
  void dispose() override { g_calls.push_back("dispose " + name_); }

 private:
  std::string name_;
};

// Leaves the battle from inside its frame, as a clear state does when the curtain
// closes at once: the stage is disposed while the brain runs it.
class leaving_state : public probe_state {
 public:
  // Enter, exit and dispose are still logged, under the name "leave"; only execute is replaced and
  // leaves no entry.
  leaving_state() : probe_state("leave") {}
  void execute(vs::state_owner* in_owner, double) override {
    // The owner handed to a state is the stage the brain was built with. The cast gives null for
    // any other kind of owner, and the frame then does nothing.
    if (auto* stage = dynamic_cast<ia::stage_ingame_abstract*>(in_owner)) stage->dispose();
  }
};

// States: 0 idle (the shared one), 1 a, 2 b, 4 bridge, 5 leaving, 15 tutorial, 18 formation
// reset.
class probe_brain : public ia::brain_abstract {
 public:
  explicit probe_brain(vs::state_owner* in_owner) : brain_abstract(in_owner) {}
  bool is_idle_mode() const override { return current_state_type() == 0; }
  bool set_idle_state() override { return change_state(0); }
  // Gives null when type 4 holds no state or one of another class.
  std::shared_ptr<ia::state::state_bridge> get_bridge_state() const override {
    return std::dynamic_pointer_cast<ia::state::state_bridge>(get_state(4));
  }

 protected:
  // 19 is the size of the table, so the valid types run from 0 to 18. A new state with a higher
  // number needs a larger size here.
  bool init_state() override { return register_states(19); }
  bool init_game_data() override {
    set_game_data(std::make_shared<ia::game_data_abstract>());
    return true;
  }
  state_ptr make_state(int in_type) override {
    switch (in_type) {
      case 0:
        return std::make_shared<ia::state::state_idle>();
      case 1:
        return std::make_shared<probe_state>("a");
      case 2:
        return std::make_shared<probe_state>("b");
      case 5:
        return std::make_shared<leaving_state>();
      case 4:
        return std::make_shared<ia::state::state_bridge>();
      case 15:
        return std::make_shared<ia::state::state_tuto>();
      case 18:
        return std::make_shared<ia::state::state_tuto_reset_formation>();
      // A null leaves a gap in the table: the number is in range, yet a change to it is refused.
      default:
        return nullptr;
    }
  }
};

class probe_controller : public ia::controller_abstract {
 public:
  explicit probe_controller(ia::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}
};

// Brain and controller are made by separate calls, so a test can run the brain on a stage without
// a controller. The frame handler is made public so that a test can drive a single frame by hand.
class probe_stage : public ia::stage_ingame_abstract {
 public:
  probe_stage() : stage_ingame_abstract("probe_stage") {}
  void make_controller() { set_controller(std::make_shared<probe_controller>(this)); }
  using stage_ingame_abstract::on_enter_frame;
  // The stage owns the brain; the raw pointer returned is good only until the stage lets go of it.
  probe_brain* make_brain() {
    auto b = std::make_shared<probe_brain>(this);
    auto* raw = b.get();
    set_brain(b);
    return raw;
  }
};

class ingame_brain : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    vesk::test::reset_all();
    g_calls.clear();
    stage_ = vesk::platform::make_node<probe_stage>();
    brain_ = stage_->make_brain();
  }
  // The raw pointer is dropped before the stage that owns the brain. The fake clock goes last, so
  // it is still in place while the stage is torn down.
  void TearDown() override {
    brain_ = nullptr;
    stage_.reset();
    vesk::test::reset_all();
    vesk::platform::set_clock(nullptr);
  }
  std::shared_ptr<probe_stage> stage_;
  probe_brain* brain_ = nullptr;
  std::shared_ptr<vesk::platform::fake_clock> clock_;
};

TEST_F(ingame_brain, changes_are_guarded_and_the_previous_type_is_kept) {
  EXPECT_FALSE(brain_->change_state(-1));
  EXPECT_FALSE(brain_->change_state(3));  // a gap in the table
  ASSERT_TRUE(brain_->change_state(1));
  // -1 stands for no previous state, as this is the first change of a new brain.
  EXPECT_EQ(brain_->prev_state_type(), -1);
  EXPECT_FALSE(brain_->change_state(1));  // already current
  // An expected state that is not the current one refuses any type.
  EXPECT_FALSE(brain_->change_state(2, brain_->get_state(2)));
  ASSERT_TRUE(brain_->change_state(2, brain_->get_state(1)));
  EXPECT_EQ(brain_->current_state_type(), 2);
  EXPECT_EQ(brain_->prev_state_type(), 1);
  // The state must be one from the brain's own table; an object made outside it is refused, even
  // if its class is the same.
  EXPECT_FALSE(brain_->change_state_using_state(std::make_shared<probe_state>("stray")));
  EXPECT_EQ(brain_->current_state_type(), 2);
  // Three entries prove that the refused changes called no state at all, and that the old state
  // exits before the new one enters.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
}

TEST_F(ingame_brain, a_bridge_hands_over_after_its_battle_time_or_at_once_and_falls_back_to_idle) {
  // Duration 0: the hand-over happens inside the entering change.
  ASSERT_TRUE(brain_->set_bridge_state(1, 0));
  EXPECT_EQ(brain_->current_state_type(), 1);
  EXPECT_EQ(brain_->get_bridge_state()->next_state_type(), -1);  // cleared on exit

  ASSERT_TRUE(brain_->set_bridge_state(2, 0.1));
  EXPECT_EQ(brain_->current_state_type(), 4);
  brain_->update_state_machine(0.06);
  // Asked again while current: the new target and duration, the time spent counts.
  EXPECT_FALSE(brain_->set_bridge_state(1, 0.1));
  EXPECT_EQ(brain_->get_bridge_state()->next_state_type(), 1);
  // 0.06 + 0.03 = 0.09 is still short of 0.1; the 0.02 after it makes 0.11 and hands over. Had the
  // second request restarted the count, only 0.05 would have passed by then.
  brain_->update_state_machine(0.03);
  EXPECT_EQ(brain_->current_state_type(), 4);
  brain_->update_state_machine(0.02);
  EXPECT_EQ(brain_->current_state_type(), 1);

  // A next state that is refused (its own number, a gap) ends in idle.
  for (int next : {4, 3}) {
    // Each round leaves for state 2 first, so the bridge is entered anew and its time starts from
    // zero.
    ASSERT_TRUE(brain_->change_state(2));
    ASSERT_TRUE(brain_->set_bridge_state(next, 0.05));
    // A step that just reaches the duration is enough to hand over.
    brain_->update_state_machine(0.05);
    EXPECT_EQ(brain_->current_state_type(), 0) << next;
  }
  // A negative target is refused at the call itself, unlike 4 and 3 above, which are accepted and
  // fail only at the hand-over.
  EXPECT_FALSE(brain_->set_bridge_state(-1, 1));
}

TEST_F(ingame_brain, clear_disposes_every_state_then_exits_the_current_one) {
  ASSERT_TRUE(brain_->change_state(2));
  g_calls.clear();
  ASSERT_TRUE(brain_->clear());
  // The disposals come in table order (1, 2, 5) and include states that were never entered; the
  // shared states write no log. As b exits after its own dispose, an exit must cope with a state
  // that is already disposed.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"dispose a", "dispose b", "dispose leave", "exit b"}));
  EXPECT_EQ(brain_->current_state_type(), -1);
  EXPECT_EQ(brain_->game_data(), nullptr);
  // A cleared brain refuses both changes and updates, so it cannot be started again through them.
  EXPECT_FALSE(brain_->change_state(1));
  EXPECT_FALSE(brain_->update_state_machine(0.1));
}

TEST_F(ingame_brain, a_state_may_dispose_the_stage_from_inside_its_frame) {
  // A controller is needed so that the null check at the end shows it was dropped, not that it was
  // never there.
  stage_->make_controller();
  ASSERT_TRUE(brain_->change_state(5));
  auto& hub = vesk::logic::game::game_manager::getInstance();
  // The first call gives the hub its starting time; the 16 ms after it make the second return a
  // frame time above zero, which the frame below relies on.
  hub.update_fps();
  clock_->advance(16);
  ASSERT_GT(hub.update_fps(), 0);
  // The stage lets go of its brain while that brain is still running the state's execute, so the
  // code on the way back must not depend on the stage still holding either object.
  stage_->on_enter_frame();
  EXPECT_EQ(stage_->brain_abstract(), nullptr);
  EXPECT_EQ(stage_->controller(), nullptr);
  brain_ = nullptr;
}

TEST_F(ingame_brain, the_tutorial_state_hands_over_at_once_when_no_tutorial_runs) {
  auto tuto = std::dynamic_pointer_cast<ia::state::state_tuto>(brain_->get_state(15));
  // The target has to be set before the change, because the hand-over already happens inside it
  // and 15 is never seen as the current state.
  tuto->set_next_state_type(1);
  ASSERT_TRUE(brain_->change_state_using_state(tuto));
  EXPECT_EQ(brain_->current_state_type(), 1);
}

TEST_F(ingame_brain, the_tutorial_state_waits_for_the_end_and_acts_on_the_next_frame) {
  bool playing = true;
  // The flag is captured by reference, so the test can end the tutorial later by changing the
  // local variable.
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [&](int) { return playing; };
  auto tuto = std::dynamic_pointer_cast<ia::state::state_tuto>(brain_->get_state(15));
  tuto->set_next_state_type(2);
  ASSERT_TRUE(brain_->change_state_using_state(tuto));
  // A whole second passes without a change: while the tutorial plays, time alone does not end this
  // state.
  brain_->update_state_machine(1);
  EXPECT_EQ(brain_->current_state_type(), 15);
  playing = false;
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_TUTORIAL_END);
  // The event by itself changes no state; the hand-over waits for the next update, however short.
  EXPECT_EQ(brain_->current_state_type(), 15);
  brain_->update_state_machine(0.01);
  EXPECT_EQ(brain_->current_state_type(), 2);
  // The listener went with the exit: a later end changes nothing.
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_TUTORIAL_END);
  EXPECT_EQ(brain_->current_state_type(), 2);
}

TEST_F(ingame_brain, the_formation_reset_goes_on_to_the_tutorial_state_or_straight_on_when_it_ended) {
  auto& tutorial = vesk::test::fake<vesk::test::fake_tutorial>();
  tutorial.on_is_playing = [](int) { return true; };
  int steps = 0;
  // Counts the calls and returns true each time, as the count is at least 1 after the increment.
  tutorial.on_next_step_when_loaded = [&](std::any) { return ++steps > 0; };
  auto reset = std::dynamic_pointer_cast<ia::state::state_tuto_reset_formation>(brain_->get_state(18));
  // Without a controller the set-up is skipped; the walk still times out into 15.
  reset->set_next_state_type_when_tuto_end(2);
  ASSERT_TRUE(brain_->change_state_using_state(reset));
  // The walk lasts one second here: after 0.5 the state is still 18, and the second 0.5 completes
  // it.
  brain_->update_state_machine(0.5);
  EXPECT_EQ(brain_->current_state_type(), 18);
  brain_->update_state_machine(0.5);
  EXPECT_EQ(brain_->current_state_type(), 15);
  // The reset state passes its own stored target on, so the tutorial state knows to go to 2 when
  // the tutorial ends.
  EXPECT_EQ(std::dynamic_pointer_cast<ia::state::state_tuto>(brain_->get_state(15))->next_state_type(), 2);
  EXPECT_EQ(steps, 1);  // the tutorial moves on as the walk ends

  // With its controller the state hears the tutorial end: half-way through the walk
  // it goes straight on to the state after the tutorial.
  stage_->make_controller();
  ASSERT_TRUE(brain_->change_state(1));
  reset->set_next_state_type_when_tuto_end(2);
  ASSERT_TRUE(brain_->change_state_using_state(reset));
  brain_->update_state_machine(0.5);
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_TUTORIAL_END);
  // 0.5 + 0.1 = 0.6 is short of the full second, so it is the event and not the time that ends the
  // walk, and 15 is skipped.
  brain_->update_state_machine(0.1);
  EXPECT_EQ(brain_->current_state_type(), 2);
  // Leaving this way puts the target back to -1, so a later entry has to set it again.
  EXPECT_EQ(reset->next_state_type_when_tuto_end(), -1);
  // One more than after the first walk: the tutorial is moved on once on this path as well.
  EXPECT_EQ(steps, 2);
}

}  // namespace

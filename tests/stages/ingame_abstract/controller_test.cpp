// The battle controller on a stage without contents: its listeners attach once, the
// game speed it applies, the refused start and the single pending-call slot.
#include <gtest/gtest.h>

#include <memory>

#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace {

namespace ia = vesk::stages::ingame_abstract;
using vesk::logic::game::game_enum;

// Supplies run data and an idle answer the test can switch through the public flag, without any
// states of its own.
class idle_brain : public ia::brain_abstract {
 public:
  explicit idle_brain(vesk::common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) {}
  bool is_idle_mode() const override { return idle; }
  bool idle = false;

 protected:
  bool init_game_data() override {
    set_game_data(std::make_shared<ia::game_data_abstract>());
    return true;
  }
};

// Counts how often the step after loading runs, which shows whether a pending call fired, was
// replaced or ran twice. The loading check is made public for the tests.
class counting_controller : public ia::controller_abstract {
 public:
  explicit counting_controller(ia::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}
  int after_loaded = 0;
  using controller_abstract::check_complete_load_bg;

 protected:
  bool process_after_all_reserved_unit_loaded() override {
    ++after_loaded;
    return true;
  }
};

class bare_stage : public ia::stage_ingame_abstract {
 public:
  bare_stage() : stage_ingame_abstract("bare_stage") {}
  // Run by the fixture after make_node has finished the stage, since brain and controller both
  // take the stage itself.
  void build() {
    brain = std::make_shared<idle_brain>(this);
    set_brain(brain);
    auto c = std::make_shared<counting_controller>(this);
    controller_ptr = c.get();
    set_controller(c);
  }
  // This shared pointer keeps the brain alive even after the stage has dropped it, whereas
  // controller_ptr below owns nothing and must not be used after a dispose.
  std::shared_ptr<idle_brain> brain;
  counting_controller* controller_ptr = nullptr;
};

class ingame_controller : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    vesk::test::reset_all();
    stage_ = vesk::platform::make_node<bare_stage>();
    stage_->build();
    c_ = stage_->controller_ptr;
    // A raw pointer to data held by the brain, not to be used once the stage is disposed.
    data_ = stage_->game_data_abstract();
  }
  // Some tests end with the listeners still attached to the shared hub, so the stage is disposed
  // before it is released. The last test has disposed it already, so dispose must bear a second
  // call.
  void TearDown() override {
    stage_->dispose();
    stage_.reset();
    vesk::test::reset_all();
    vesk::platform::set_clock(nullptr);
  }
  void send(const char* in_name, std::any in_data = {}) {
    vesk::logic::game::game_manager::getInstance().dispatch_event(in_name, std::move(in_data));
  }
  // Lets one frame of the given milliseconds pass without a node to draw.
  void run(double in_ms) { vesk::test::frame(nullptr, in_ms); }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  std::shared_ptr<bare_stage> stage_;
  counting_controller* c_ = nullptr;
  ia::game_data_abstract* data_ = nullptr;
};

TEST_F(ingame_controller, listeners_attach_once_and_detach_once) {
  // Detaching before anything was attached is refused, just as a second detach is further down.
  EXPECT_FALSE(c_->remove_event());
  ASSERT_TRUE(c_->add_event());
  EXPECT_FALSE(c_->add_event());
  send(game_enum::EVENT_PAUSE);
  EXPECT_TRUE(data_->is_pause());
  send(game_enum::EVENT_RESUME);
  EXPECT_FALSE(data_->is_pause());
  ASSERT_TRUE(c_->remove_event());
  EXPECT_FALSE(c_->remove_event());
  // The resume above left the flag false, so a listener that was still attached would show up here
  // as true.
  send(game_enum::EVENT_PAUSE);
  EXPECT_FALSE(data_->is_pause());
}

TEST_F(ingame_controller, the_battle_listener_objects_attach_and_detach_with_the_controller) {
  using vesk::logic::battle::battle_manager;
  auto& hub = vesk::logic::game::game_manager::getInstance();
  // One event of each listener object: effects, HUD, outcome, rewards.
  const char* names[] = {battle_manager::SHAKE.name, battle_manager::BOSS_GAUGE_REFRESH.name,
                         battle_manager::UNIT_DEAD.name, battle_manager::MAKE_REWARD_GOLD_SHOWER.name};
  // Checked first so that the listeners found later can only come from add_event.
  for (const char* n : names) EXPECT_FALSE(hub.has_event_listener(n)) << n;
  ASSERT_TRUE(c_->add_event());
  for (const char* n : names) EXPECT_TRUE(hub.has_event_listener(n)) << n;
  ASSERT_TRUE(c_->remove_event());
  for (const char* n : names) EXPECT_FALSE(hub.has_event_listener(n)) << n;
}

TEST_F(ingame_controller, speed_follows_the_end_sequence_the_idle_mode_and_the_saved_speed) {
  auto& settings = vesk::logic::game::save_data::getInstance();
  double tween_speed = 0;
  // Catches the speed handed to the shell for the tweens, which has to match the game speed in
  // every row.
  vesk::test::fake<vesk::test::fake_shell>().on_set_tween_clock_speed = [&](double in_s) {
    tween_speed = in_s;
    return true;
  };
  ASSERT_TRUE(c_->add_event());
  struct row {
    int saved_type;
    bool ending;
    bool idle;
    double speed;
  };
  // The end sequence is decided first: 0.4 for saved type 0, 0.7 for types 1 and 2, even in idle
  // mode. Idle mode comes next, giving 1 where type 2 would give 2.5. Otherwise the saved type
  // decides: 1 gives 1.5 and 2 gives 2.5.
  for (const row& r : {row{0, true, false, 0.4}, row{1, true, true, 0.7}, row{2, true, false, 0.7},
                       row{2, false, true, 1}, row{1, false, false, 1.5}, row{2, false, false, 2.5}}) {
    settings.game_speed_set(r.saved_type);
    data_->set_is_game_end_ing(r.ending);
    stage_->brain->idle = r.idle;
    // The new settings are applied when this event arrives, so it has to follow the three lines
    // above.
    send(game_enum::EVENT_REFRESH_SPEED);
    EXPECT_DOUBLE_EQ(data_->game_speed(), r.speed) << r.saved_type << r.ending << r.idle;
    EXPECT_DOUBLE_EQ(data_->game_speed_skeleton(), r.speed);
    EXPECT_DOUBLE_EQ(tween_speed, r.speed);
  }
  // The fast-test build keeps its saved speed through the end sequence.
  vesk::conf::set_is_fast_test(true);
  settings.game_speed_set(0);
  data_->set_is_game_end_ing(true);
  stage_->brain->idle = false;
  send(game_enum::EVENT_REFRESH_SPEED);
  // Saved type 0 is above 2.5 in this mode, so the 0.4 of the end sequence cannot be mistaken for
  // it.
  EXPECT_GT(settings.game_speed(), 2.5);
  EXPECT_DOUBLE_EQ(data_->game_speed(), settings.game_speed());
  // The skeletons have a saved speed of their own in this mode, so it is compared with that and
  // not with the game speed.
  EXPECT_DOUBLE_EQ(data_->game_speed_skeleton(), settings.game_speed_skeleton());
  // The mode and the saved speed are shared by the whole process and are put back by hand.
  vesk::conf::set_is_fast_test(false);
  settings.game_speed_set(0);
}

TEST_F(ingame_controller, a_start_whose_planner_refuses_waits_for_nothing) {
  // A refused start must leave no trace: no loading circle that nobody would take away, and no
  // stage shown.
  EXPECT_FALSE(c_->start_game(true));
  EXPECT_FALSE(vesk::loading::loading_manager::getInstance().is_show_circle());
  EXPECT_FALSE(stage_->visible());
  // Every list missing counts as loaded: the start is asked for 200 ms later.
  EXPECT_TRUE(c_->check_complete_load_bg());
  // The clock does not move again in this test, so the call is seen waiting but does not run.
  EXPECT_TRUE(c_->timeout_obj()->is_playing());
}

TEST_F(ingame_controller, enemies_loaded_continue_once_through_the_single_pending_slot) {
  ASSERT_TRUE(c_->add_event());
  send(vesk::logic::game::game_enum::EVENT_PAUSE);  // anything on the hub meanwhile
  // The value sent with the event matters: 1 leaves the flag alone and only 2 marks the units as
  // loaded.
  send("all_reserved_unit_loaded", 1);
  EXPECT_FALSE(data_->is_loaded_all_units());
  send("all_reserved_unit_loaded", 2);
  EXPECT_TRUE(data_->is_loaded_all_units());
  run(5);
  send("all_reserved_unit_loaded", 2);  // replaces the pending step
  // 14 ms have passed since the first request but only 9 since the second. The count is still 0,
  // so the second took the place of the first and its delay started anew.
  run(9);
  EXPECT_EQ(c_->after_loaded, 0);
  // 11 ms after the second request the step has run, once for both requests.
  run(2);
  EXPECT_EQ(c_->after_loaded, 1);
  run(50);
  EXPECT_EQ(c_->after_loaded, 1);
  // Cleared with the stage, nothing waits any more.
  send("all_reserved_unit_loaded", 2);
  // Disposes the stage while a call is waiting. From here c_ must not be read, so the test asks
  // the stage for its controller instead of checking the count.
  stage_->dispose();
  run(50);
  EXPECT_EQ(stage_->controller(), nullptr);
}

}  // namespace

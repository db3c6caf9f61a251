/*
 * Drives the hub's frame clock, events and start-up, and the boot sequence that loads tables, then
 * saved data, then atlases. Time is simulated: a test advances the clock and then runs the event
 * loop's timers, and queued work such as delayed events and table loads happens only in that
 * second step. Completion and failure are observed through events on the hub, so listeners are
 * registered before the action they watch. Services are replaced by fakes or recording objects,
 * which lets a test hold back an answer and deliver it after the state has changed.
 */
#include "logic/game/game_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/services/registry.h"
#include "logic/services/shell_service.h"
#include "support/fake_services.h"
#include "support/shell_fixture.h"

namespace {

using vesk::common_lib::event::event_data;
using vesk::common_lib::event::event_data_as;
using vesk::logic::enums;
using vesk::logic::game::boot_loader;
using vesk::logic::game::game_manager;

class game_manager_test : public shell_test::shell_fixture {
 protected:
  game_manager& hub() { return game_manager::getInstance(); }
  boot_loader& boot() { return boot_loader::getInstance(); }
};

TEST_F(game_manager_test, frame_clock_clamps_long_frames_to_one_nominal_frame) {
  hub().init();  // no shell hooks: just the frame clock
  clock_->advance(500);
  // The clock advances in milliseconds and the frame time is in seconds. Exactly 500 ms still
  // passes through as 0.5; 501 ms is over the limit and is replaced by the nominal frame, not cut
  // to 0.5.
  EXPECT_DOUBLE_EQ(hub().update_fps(), 0.5);
  clock_->advance(501);
  EXPECT_DOUBLE_EQ(hub().update_fps(), enums::A_FRAME_SEC);
  // Ten minutes in the background: one nominal frame, but the total keeps the time.
  double before = hub().total_game_time();
  // The clamp applies to the frame time only, so the total must grow by the full 600 seconds.
  clock_->advance(600'000);
  EXPECT_DOUBLE_EQ(hub().update_fps(), enums::A_FRAME_SEC);
  EXPECT_NEAR(hub().total_game_time() - before, 600, 1e-9);
  // Two frames within one millisecond: 0, a frame the stages skip.
  clock_->advance(0.4);
  EXPECT_DOUBLE_EQ(hub().update_fps(), 0);
  EXPECT_DOUBLE_EQ(hub().elapsed_time(), 0);
}

TEST_F(game_manager_test, events_carry_a_data_record) {
  std::vector<const std::any*> seen;
  int five = 0;
  bool empty_data = false;
  auto h = vesk::platform::listen(hub(), "x", [&](const auto& in_ev) {
    // The typed read gives null when the value is not an int, and only then is the raw record
    // examined. A record that exists but holds no value sets the flag; a missing record would
    // leave it false.
    if (const int* v = event_data_as<int>(in_ev))
      five = *v;
    else if (const std::any* d = event_data(in_ev))
      empty_data = !d->has_value();
  });
  hub().dispatch_event("x", 5);
  EXPECT_EQ(five, 5);
  hub().dispatch_event("x");
  EXPECT_TRUE(empty_data);  // {data: null}, never a missing record

  std::string msg;
  auto d = vesk::platform::listen(hub(), "debug_text", [&](const auto& in_ev) {
    // The debug text travels in its own record type, so it is read from the event directly and not
    // through event_data.
    msg = in_ev.template get<vesk::common_lib::event::debug_record>()->msg;
  });
  hub().dispatch_debug_msg("hello");
  EXPECT_EQ(msg, "hello");
}

// A typed event reaches typed listeners with its value; listeners by name still hear it,
// and a payload of another type does not compile.
template <class E, class V>
concept dispatchable = requires(game_manager& in_hub, const E& in_event, V in_value) {
  // Only checks whether the call would compile; nothing is dispatched.
  in_hub.dispatch(in_event, in_value);
};
// The accepted bool gives the refusal below its meaning: without it, a concept that is false for
// everything would pass too.
static_assert(dispatchable<decltype(vesk::logic::game::game_enum::SERVER_STATUS_RESULT), bool>);
static_assert(!dispatchable<decltype(vesk::logic::game::game_enum::SERVER_STATUS_RESULT), std::string>);

TEST_F(game_manager_test, typed_events_carry_their_payload_type) {
  using vesk::logic::game::game_enum;
  std::vector<bool> heard;
  int by_name = 0, plain = 0;
  auto typed = hub().listen(game_enum::SERVER_STATUS_RESULT, [&](bool in_on) { heard.push_back(in_on); });
  auto named = vesk::platform::listen(hub(), game_enum::EVENT_SERVER_STATUS_RESULT, [&](const auto& in_e) {
    // Counts only a bool that is true. The int sent by name later and the final false both reach
    // this listener without raising the count.
    if (const bool* v = event_data_as<bool>(in_e); v && *v) ++by_name;
  });
  // An event without a payload type: its listener takes no argument and its dispatch no value.
  constexpr vesk::common_lib::event::hub_event<> ping{"test_ping"};
  auto no_data = hub().listen(ping, [&] { ++plain; });
  EXPECT_TRUE(hub().dispatch(game_enum::SERVER_STATUS_RESULT, true));
  EXPECT_TRUE(hub().dispatch(ping));
  // Sent by name with another type: typed listeners skip it.
  hub().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, 1);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  EXPECT_EQ(by_name, 1);
  EXPECT_EQ(plain, 1);
  // The listener by name stays registered, so the next dispatch still has a receiver; only the
  // typed list must stop growing.
  typed.reset();
  EXPECT_TRUE(hub().dispatch(game_enum::SERVER_STATUS_RESULT, false));
  EXPECT_EQ(heard.size(), 1u) << "the handle removed its listener";
}

// A typed listener that drops another (or itself) during a dispatch: the dropped one is
// not called, the others still are, and a listener added meanwhile starts next time.
TEST_F(game_manager_test, typed_listeners_removed_or_added_during_a_dispatch) {
  constexpr vesk::common_lib::event::hub_event<int> tick{"test_tick"};
  std::vector<std::string> calls;
  // Declared before the listeners because the callbacks reset or assign these handles while a
  // dispatch is running.
  vesk::platform::listener_handle second, third, late;
  auto first = hub().listen(tick, [&](int in_v) {
    calls.push_back("first " + std::to_string(in_v));
    second.reset();
    late = hub().listen(tick, [&](int) { calls.push_back("late"); });
  });
  second = hub().listen(tick, [&](int) { calls.push_back("second"); });
  third = hub().listen(tick, [&](int) {
    calls.push_back("third");
    // Drops the listener whose callback is executing at this moment, so the hub has to cope with a
    // removal from inside the call.
    third.reset();
  });
  EXPECT_TRUE(hub().dispatch(tick, 1));
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));
  calls.clear();
  // Without this, the first listener would run again in the next dispatch and replace the late
  // handle in the middle of it.
  first.reset();
  EXPECT_TRUE(hub().dispatch(tick, 2));
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(game_manager_test, delayed_events_arrive_on_a_later_turn_and_not_after_clear) {
  int heard = 0;
  auto h = vesk::platform::listen(hub(), "later", [&](const auto&) { ++heard; });
  // The delay is in milliseconds like the test clock. With 0.2 the event is not yet due when the
  // timers first run at an unchanged time; it arrives once the clock has moved by 1.
  hub().dispatch_event("later", {}, 0.2);
  EXPECT_EQ(heard, 0);  // not within the call
  auto& loop = vesk::platform::event_loop::getInstance();
  loop.run_timers();
  EXPECT_EQ(heard, 0);
  clock_->advance(1);
  loop.run_timers();
  EXPECT_EQ(heard, 1);

  // A listener registered after the call still hears it (listeners at delivery time).
  int late = 0;
  hub().dispatch_event("later2", {}, 10);
  auto h2 = vesk::platform::listen(hub(), "later2", [&](const auto&) { ++late; });
  clock_->advance(10);
  loop.run_timers();
  EXPECT_EQ(late, 1);

  // A delayed event from before a reset of the hub is dropped.
  hub().dispatch_event("later", {}, 5);
  hub().clear();
  int after = 0;
  // Registered after the clear, so it would hear the event if it were still delivered. A count of
  // 0 shows that the event itself was dropped, not just the old listeners.
  auto h3 = vesk::platform::listen(hub(), "later", [&](const auto&) { ++after; });
  clock_->advance(5);
  loop.run_timers();
  EXPECT_EQ(after, 0);
}

TEST_F(game_manager_test, game_clock_game_type_and_webpage) {
  // The offset is in milliseconds, as is current_date_time; current_date_sec is the same moment
  // times 0.001.
  hub().set_server_time_offset(90'000);
  double device = static_cast<double>(vesk::platform::current_clock().epoch_ms());
  EXPECT_DOUBLE_EQ(hub().current_date_time(), device + 90'000);
  EXPECT_DOUBLE_EQ(hub().current_date_sec(), (device + 90'000) * 0.001);

  hub().set_game_type(3);
  hub().set_game_type(3);
  EXPECT_EQ(hub().game_type(), 3);

  int pages = 0;
  std::string url;
  auto h = vesk::platform::listen(hub(), "event_show_webpage", [&](const auto& in_ev) {
    ++pages;
    url = event_data_as<nlohmann::json>(in_ev)->at("url").template get<std::string>();
  });
  // An empty address is refused without an event, which is why the page count is 1 after both
  // calls.
  EXPECT_FALSE(hub().show_webpage(""));
  EXPECT_TRUE(hub().show_webpage("https://example.org"));
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(url, "https://example.org");
  EXPECT_FALSE(hub().set_tween_clock_speed(2));
}

TEST_F(game_manager_test, tables_load_in_order_and_a_broken_table_stops_the_boot) {
  // Row 5 fails: rows 6 to 49 are never loaded and the game is asked to exit.
  vesk::platform::event_dispatcher broken;
  // A loader pairs the dispatcher that reports the outcome with the function that starts the load.
  // This one fails during the start call itself, so the boot must already be listening by then.
  boot().register_table_loader(
      "pet_special_ability", {&broken, [&] { broken.dispatch_event(vesk::platform::common_event("load_data_fail")); }});
  int exits = 0, completes = 0;
  auto e = vesk::platform::listen(hub(), "event_exit_game", [&](const auto&) { ++exits; });
  auto c = vesk::platform::listen(hub(), "event_data_load_complete", [&](const auto&) { ++completes; });
  ASSERT_TRUE(boot().load_data());
  EXPECT_FALSE(boot().load_data());  // refused while loading
  auto& loop = vesk::platform::event_loop::getInstance();
  // The full walk in the init state test finishes within 60 such turns, so 100 would be enough for
  // the later tables to show up if the boot did not stop.
  for (int i = 0; i < 100; ++i) {
    clock_->advance(4);
    loop.run_timers();
  }
  // The tables before the failing one stay listed; the failing one is reported separately.
  EXPECT_EQ(boot().loaded_tables(), (std::vector<std::string>{"bullet_unit", "dress", "hero", "pet"}));
  EXPECT_EQ(boot().failed_table(), "pet_special_ability");
  // The state never moves past loading, and so the request for saved data below is refused.
  EXPECT_EQ(boot().state_init_etc(), boot_loader::STATE_INIT_ETC_DATA_LOADING);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(boot().load_saved_data());
}

TEST_F(game_manager_test, a_broken_table_with_a_popup_layer_shows_the_data_error_and_waits) {
  int errors = 0, exits = 0;
  // Answering true means the error is being shown, and the boot then leaves out the exit event it
  // sends in the test above.
  vesk::test::fake<vesk::test::fake_popup>().on_show_data_error = [&] { return ++errors, true; };
  vesk::platform::event_dispatcher broken;
  boot().register_table_loader(
      "bullet_unit", {&broken, [&] { broken.dispatch_event(vesk::platform::common_event("load_data_fail")); }});
  auto e = vesk::platform::listen(hub(), "event_exit_game", [&](const auto&) { ++exits; });
  ASSERT_TRUE(boot().load_data());
  auto& loop = vesk::platform::event_loop::getInstance();
  for (int i = 0; i < 10; ++i) {
    clock_->advance(4);
    loop.run_timers();
  }
  EXPECT_EQ(boot().failed_table(), "bullet_unit");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(exits, 0) << "the game leaves when the player confirms the error";
}

TEST_F(game_manager_test, the_hub_start_up_builds_the_shell_and_shows_the_login_stage) {
  std::vector<std::string> calls;
  // Records only the three start-up hooks; the null service supplies the rest.
  struct recording_shell : vesk::logic::services::null_shell_service {
    std::vector<std::string>* calls = nullptr;
    void init_layer() override { calls->push_back("layers"); }
    void add_stage_manager() override { calls->push_back("stages"); }
    bool show_login_stage() override {
      calls->push_back("login");
      return true;
    }
  };
  auto shell = std::make_shared<recording_shell>();
  shell->calls = &calls;
  // Has to be installed before init(), which calls the hooks.
  vesk::logic::services::registry::install<vesk::logic::services::shell_service>(shell);
  hub().init();
  hub().init();  // once
  // A second start-up would have doubled the list to six entries.
  EXPECT_EQ(calls, (std::vector<std::string>{"layers", "stages", "login"}));
  EXPECT_TRUE(hub().show_login_stage());
}

TEST_F(game_manager_test, init_state_walk_of_tables_saves_and_atlases) {
  int data = 0, saves = 0, atlas = 0;
  auto a = vesk::platform::listen(hub(), "event_data_load_complete", [&](const auto&) { ++data; });
  auto b = vesk::platform::listen(hub(), "event_saved_data_load_complete", [&](const auto&) { ++saves; });
  auto c = vesk::platform::listen(hub(), "atlas_load_complete", [&](const auto&) { ++atlas; });
  boot().atlas_loading();  // wrong state: only the debug text
  EXPECT_EQ(atlas, 0);
  ASSERT_TRUE(boot().load_data());
  auto& loop = vesk::platform::event_loop::getInstance();
  // Stops at the first completion; the bound of 60 makes a stuck boot fail the test instead of
  // hanging it.
  for (int i = 0; i < 60 && data == 0; ++i) {
    clock_->advance(4);
    loop.run_timers();
  }
  EXPECT_EQ(data, 1);
  EXPECT_EQ(boot().loaded_tables(), boot_loader::table_load_order());
  // The loop is not run again here, so the second completion event must come from within the call.
  EXPECT_TRUE(boot().load_data());  // already in memory: at once
  EXPECT_EQ(data, 2);

  // A save loader that reports an unreadable group: the group is kept out of saving.
  vesk::test::fake<vesk::test::fake_save_load>().on_load_local = [](auto in_done) { in_done({"game"}); };
  // The fake answers inside the call, so the completion is visible at once. An unreadable group
  // does not fail the load as a whole: it completes, and only "game" is marked.
  ASSERT_TRUE(boot().load_saved_data());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(boot().did_load_saved_data());
  EXPECT_FALSE(boot().is_save_group_readable("game"));

  // Atlases that load later complete once, when they are in.
  std::function<void()> finish;
  // Returning false says that the atlases are not in yet. The callback is kept so the test can
  // choose the moment of completion.
  vesk::test::fake<vesk::test::fake_common_atlas>().on_load_common_atlases = [&](std::function<void()> in_done) {
    finish = std::move(in_done);
    return false;
  };
  boot().atlas_loading();
  EXPECT_EQ(atlas, 0);
  finish();
  EXPECT_EQ(atlas, 1);
  EXPECT_EQ(boot().state_init_etc(), boot_loader::STATE_INIT_ETC_ATLAS_LOAD_COMPLETE);
  // Once complete, another request reports at once: the count rises although finish is not called
  // again.
  boot().atlas_loading();
  EXPECT_EQ(atlas, 2);

  // Falls back only to the state after the tables, so saved data can be loaded again without
  // repeating the table load.
  boot().reset_saved_data(false, true);
  EXPECT_FALSE(boot().did_load_saved_data());
  EXPECT_EQ(boot().state_init_etc(), boot_loader::STATE_INIT_ETC_DATA_LOAD_COMPLETE);
}

// The features join their resets of saved data from their installers: each runs once per
// full reset, in the order of joining, joining again replaces, and clear() keeps them.
TEST_F(game_manager_test, the_full_reset_runs_every_joined_feature_reset_once) {
  std::vector<std::string> ran;
  boot().join_saved_data_reset("test_a", [&] { ran.push_back("a"); });
  boot().join_saved_data_reset("test_b", [&] { ran.push_back("b"); });
  // The replacement keeps the place of the first joining, so "a2" still runs before "b".
  boot().join_saved_data_reset("test_a", [&] { ran.push_back("a2"); });
  boot().clear();
  ASSERT_TRUE(boot().reset_saved_data(false, false));
  EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b"}));
  // Joining with null takes a reset out. This is needed because the boot loader is shared and
  // clear() keeps the joined resets: the callbacks refer to the local list, which is gone once the
  // test ends.
  boot().join_saved_data_reset("test_a", nullptr);
  boot().join_saved_data_reset("test_b", nullptr);
  ran.clear();
  ASSERT_TRUE(boot().reset_saved_data(false, false));
  EXPECT_TRUE(ran.empty());
}

TEST_F(game_manager_test, a_clear_drops_the_table_load_and_save_answer_still_on_their_way) {
  vesk::platform::event_dispatcher table;
  int loads = 0, saves = 0;
  boot().register_table_loader("bullet_unit", {&table, [&] { ++loads; }});
  auto s = vesk::platform::listen(hub(), "event_saved_data_load_complete", [&](const auto&) { ++saves; });
  ASSERT_TRUE(boot().load_data());
  boot().clear();
  auto& loop = vesk::platform::event_loop::getInstance();
  clock_->advance(10);
  loop.run_timers();
  EXPECT_EQ(loads, 0) << "the first table's load was queued before the clear";

  std::function<void(std::vector<std::string>)> done;
  // Holds the answer back so that it can arrive after the clear.
  vesk::test::fake<vesk::test::fake_save_load>().on_load_local = [&](auto in_done) { done = std::move(in_done); };
  // The clear above threw away the table load, so the state that load_saved_data needs is set
  // directly instead of walking through the tables again.
  boot().set_state_data_load_complete();
  ASSERT_TRUE(boot().load_saved_data());
  boot().clear();
  // Calling an empty std::function throws, so the test stops here if the load never reached the
  // fake.
  ASSERT_TRUE(done);
  // The answer belongs to a load from before the clear. It must not mark the data as loaded, send
  // the event or move the state.
  done({});
  EXPECT_FALSE(boot().did_load_saved_data());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(boot().state_init_etc(), boot_loader::STATE_INIT_ETC_NOT);
}

}  // namespace

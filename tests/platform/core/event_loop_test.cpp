/*
 * Tests the event loop's timers and frame callbacks, the event dispatcher's listener bookkeeping,
 * and the seedable random source and fake clock. The loop is a shared instance, so its fixture
 * clears it around a test and installs a fake clock that moves only when the test advances it. The
 * dispatcher tests need no fixture, as they build their own senders. Much of the checking concerns
 * edits made from inside a callback: timers, frame callbacks and listeners that are added or
 * removed while a pass is running.
 */
#include "platform/core/event_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
namespace {

class EventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = install_fake_clock();
    loop().clear();
  }
  void TearDown() override {
    // Callbacks left in the loop capture locals of the finished test by reference, so they must
    // not stay for the next one.
    loop().clear();
    set_clock(nullptr);
  }
  event_loop& loop() { return event_loop::getInstance(); }
  std::shared_ptr<fake_clock> clock_;
};

// The wait between two frames fires a chain of 1 ms timers at its own pace: at one step
// a frame, the boot's 49 table loads and 49 save-group loads took 1.6 s of frames.
TEST_F(EventLoopTest, TheWaitBetweenFramesRunsAShortTimerChainAtItsOwnPace) {
  int steps = 0;
  // The function sets itself again by name, which is why it is a std::function captured by
  // reference and not a plain lambda variable.
  std::function<void()> step = [&] {
    ++steps;
    loop().set_timeout(step, 1);
  };
  loop().set_timeout(step, 1);
  std::vector<double> waits;
  const double start = clock_->now_ms();
  // The second argument stands in for the real sleep: it is told how long to wait and has to move
  // the clock itself.
  loop().run_timers_until(start + 16, [&](double in_ms) {
    waits.push_back(in_ms);
    clock_->advance(in_ms);
  });
  // The step due at 16 ms is the next frame's.
  EXPECT_EQ(steps, 15) << "one step per millisecond, not one per frame";
  EXPECT_DOUBLE_EQ(clock_->now_ms(), start + 16);
  // With a timer due every millisecond, a longer wait would run past the next one.
  for (double w : waits) EXPECT_LE(w, 1.0);
  // Nothing due: one wait to the end; a wait that moves no clock ends the call.
  loop().clear();
  waits.clear();
  loop().run_timers_until(clock_->now_ms() + 10, [&](double in_ms) {
    waits.push_back(in_ms);
    clock_->advance(in_ms);
  });
  EXPECT_EQ(waits, std::vector<double>{10});
  loop().set_timeout([&] { ++steps; }, 5);
  // This wait leaves the clock alone, so the 5 ms timer never comes due and the count stays at 15.
  // The call must still return instead of spinning until an end time that cannot arrive.
  loop().run_timers_until(clock_->now_ms() + 10, [](double) {});
  EXPECT_EQ(steps, 15);
}

TEST_F(EventLoopTest, TimersFireInDueOrderAndTiesInSetOrder) {
  std::vector<std::string> order;
  loop().set_timeout([&] { order.push_back("b30"); }, 30);
  // Set second but due first, and the fraction counts: at 10 ms it must not have been rounded
  // down.
  loop().set_timeout([&] { order.push_back("a10"); }, 10.5);
  loop().set_timeout([&] { order.push_back("c30"); }, 30);
  clock_->advance(10);
  loop().run_timers();
  EXPECT_TRUE(order.empty()) << "10.5 ms is not due at 10 ms";
  clock_->advance(25);
  loop().run_timers();
  EXPECT_EQ(order, (std::vector<std::string>{"a10", "b30", "c30"}));
  EXPECT_EQ(loop().pending_timeouts(), 0u);
}

TEST_F(EventLoopTest, TimerSetDuringPassWaitsForNextPassAndCancelWorks) {
  int inner = 0, cancelled = 0;
  auto victim = loop().set_timeout([&] { ++cancelled; }, 5);
  // Due at 0 ms, so it runs before the victim's 5 ms although it was set later. When the clock
  // reaches 5 both are due in the same pass.
  loop().set_timeout(
      [&] {
        loop().set_timeout([&] { ++inner; }, 0);
        loop().clear_timeout(victim);
      },
      0);
  clock_->advance(5);
  loop().run_timers();
  // The inner timer has no delay and is due at once, but a pass leaves out timers set while it
  // runs. Otherwise a callback that keeps setting 0 ms timers could hold the pass forever.
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(cancelled, 0) << "a timer cancelled by an earlier one in the same pass never fires";
  // The id was already cancelled in the pass, so a second cancel reports false.
  EXPECT_FALSE(loop().clear_timeout(victim));
  loop().run_timers();
  EXPECT_EQ(inner, 1);
}

TEST_F(EventLoopTest, FrameCallbacksRunByPriorityAndSurviveRemoval) {
  std::vector<int> order;
  // Filled in only after the callback that uses it is registered. That works because the lambda
  // captures the variable by reference and reads it when the frame runs.
  event_loop::frame_id second = 0;
  loop().add_frame_callback([&] { order.push_back(2); }, 5);
  loop().add_frame_callback(
      [&] {
        order.push_back(1);
        loop().remove_frame_callback(second);
      },
      -1);
  second = loop().add_frame_callback([&] { order.push_back(3); }, 5);
  loop().run_frames(2);
  // The lower priority goes first, so -1 removes the last callback before its turn in the first
  // frame. In the second frame it removes the same id again, which must do no harm.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

// Raw registrations are a dispatcher's own (protected); the test kind opens them.
struct Sender : event_dispatcher {
  using event_dispatcher::add_event_listener;
  using event_dispatcher::remove_event_listener;
  using event_dispatcher::remove_event_listeners_of;
};

TEST(EventDispatcherTest, DispatchSurvivesListenerEditsAndSenderDisposal) {
  auto sender = std::make_unique<Sender>();
  std::vector<std::string> heard;
  listener_id second = 0;
  // While the event is being sent, this listener removes the next one and adds another. Neither
  // may run in this round: the removed one is skipped and the new one waits for a later event.
  sender->add_event_listener("e", [&](const common_event& ev) {
    heard.push_back("first:" + *ev.get<std::string>());
    sender->remove_event_listener(second);
    sender->add_event_listener("e", [&](const common_event&) { heard.push_back("late"); });
  });
  second = sender->add_event_listener("e", [&](const common_event&) { heard.push_back("second"); });
  EXPECT_TRUE(sender->dispatch_event_with("e", std::string("x")));
  EXPECT_EQ(heard, (std::vector<std::string>{"first:x"}));

  heard.clear();
  auto killer = std::make_unique<Sender>();
  listener_handle after;
  // Destroys the sender while its own dispatch call is still running, so dispatch must not touch
  // the object once a listener has returned.
  killer->add_event_listener("die", [&](const common_event&) { killer.reset(); });
  after = listen(*killer, "die", [&](const common_event&) { heard.push_back("after"); });
  killer->dispatch_event_with("die");
  EXPECT_TRUE(heard.empty()) << "listeners of a disposed sender do not run";
  EXPECT_FALSE(after.active());
  after.reset();  // resetting a handle of a dead dispatcher is harmless
}

TEST(EventDispatcherTest, HandleRemovesOnDestructionAndOwnerRemovalIsSelective) {
  Sender s;
  int a = 0, b = 0;
  int owner_tag = 0;
  {
    // The handle goes out of scope with the block, so this listener hears the first event but not
    // the one sent later.
    auto h = listen(s, "x", [&](const common_event&) { ++a; });
    s.dispatch_event_with("x");
  }
  s.add_event_listener(
      "x", [&](const common_event&) { ++b; }, &owner_tag);
  s.add_event_listener("x", [&](const common_event&) { ++b; });
  // Only the listener added with this tag goes. The untagged one stays and brings b to 1.
  s.remove_event_listeners_of(&owner_tag);
  s.dispatch_event_with("x");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(s.has_event_listener("y"));
}

TEST(EventDispatcherTest, HeldListenerLivesWithTheSenderUntilItsListenersAreCleared) {
  Sender s;
  int heard = 0;
  s.hold(listen(s, "x", [&](const common_event&) { ++heard; }));
  s.dispatch_event_with("x");
  s.dispatch_event_with("x");
  EXPECT_EQ(heard, 2);
  s.remove_event_listeners();
  // Clearing does not close the sender to new listeners. Two earlier events plus 10 give 12; had
  // the old listener survived the clearing, the total would be 13.
  s.hold(listen(s, "y", [&](const common_event&) { heard += 10; }));
  s.dispatch_event_with("x");
  s.dispatch_event_with("y");
  EXPECT_EQ(heard, 12);
}

TEST(EventDispatcherTest, NamesMatchByTextAndLookupsOfUnheardNamesAddNone) {
  Sender s;
  int heard = 0;
  // A name built at run time and a literal of the same text are one event.
  std::string built = std::string("built") + "_name";
  s.add_event_listener(built, [&](const common_event& e) {
    ++heard;
    EXPECT_EQ(e.name_, "built_name");
  });
  EXPECT_TRUE(s.has_event_listener("built_name"));
  EXPECT_TRUE(s.dispatch_event_with("built_name"));
  // Sends the same event through a ready-made key, so both ways of sending must reach the
  // listener.
  EXPECT_TRUE(s.dispatch_event(common_event(event_key("built_name"))));
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(event_key("built_name"), event_key(built));

  // Asking about, sending or removing a name nobody listens to interns nothing.
  const std::string never = "never_listened_to_anywhere";
  EXPECT_FALSE(s.has_event_listener(never));
  EXPECT_FALSE(s.dispatch_event_with(never));
  s.remove_event_listeners(never);
  EXPECT_FALSE(event_key::find(never));
  EXPECT_EQ(event_key::find("built_name").name(), "built_name");
}

// Every way a listener goes away is reported to the dispatcher, once per type it lost.
TEST(EventDispatcherTest, EveryAddAndRemovalIsReportedWithItsType) {
  struct Watched : Sender {
    std::vector<std::string> changes;
    void listeners_changed(event_key in_type) override { changes.push_back(in_type.name()); }
  };
  // Being a Sender, it also has the raw registration calls opened up.
  Watched w;
  int tag = 0;
  auto nop = [](const common_event&) {};
  auto handle = listen(w, "by_handle", nop);
  listener_id by_id = w.add_event_listener("by_id", nop);
  w.add_event_listener("by_owner", nop, &tag);
  w.add_event_listener("by_owner", nop, &tag);
  w.add_event_listener("by_type", nop);
  w.add_event_listener("the_rest", nop);
  w.add_event_listener("the_rest", nop);
  // Each added listener is reported, even a second one of the same type: seven additions, seven
  // reports.
  EXPECT_EQ(w.changes.size(), 7u);
  w.changes.clear();

  handle.reset();
  w.remove_event_listener(by_id);
  w.remove_event_listeners_of(&tag);
  w.remove_event_listeners("by_type");
  w.remove_event_listeners();
  w.remove_event_listeners();  // nothing left: nothing to report
  // Removal is counted per type: the two by_owner listeners go in one call and give one entry, as
  // do the two left under the_rest.
  EXPECT_EQ(w.changes, (std::vector<std::string>{"by_handle", "by_id", "by_owner", "by_type", "the_rest"}));
}

TEST(ClockTest, RandomIsSeedableAndInRange) {
  seed_random(42);
  std::vector<double> first;
  for (int i = 0; i < 100; ++i) {
    double r = random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    first.push_back(r);
  }
  seed_random(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random(), first[i]);
  // 1970 is not a leap year, so 365 days of milliseconds end exactly at the next New Year, a
  // Friday, which the last field gives as 5.
  fake_clock fc(86'400'000LL * 365);  // 1971-01-01 UTC
  EXPECT_EQ(fc.today(), (local_date{1971, 1, 1, 0, 0, 0, 5}));
}

}  // namespace
}  // namespace vesk::platform

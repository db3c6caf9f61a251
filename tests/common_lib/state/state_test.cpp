/*
 * Checks three things: a holder that keeps states under integer types, a bare state machine, and
 * an object that holds one delayed call. The state tests give three recording states one shared
 * log, so the order of enter, exit and dispose can be compared as a list of strings. The timer
 * tests run on a fake clock: the fixture advances it and then tells the event loop to run its
 * timers, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/state/state_helper.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"

namespace {

using namespace vesk::common_lib::state;

// Records every call as "<name>.<op>".
class recording_state : public state {
 public:
  recording_state(std::string in_name, std::vector<std::string>& in_log) : name_(std::move(in_name)), log_(in_log) {}
  void enter(state_owner*) override { log_.push_back(name_ + ".enter"); }
  void execute(state_owner*, double) override { log_.push_back(name_ + ".execute"); }
  void exit(state_owner*) override { log_.push_back(name_ + ".exit"); }
  void dispose() override { log_.push_back(name_ + ".dispose"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class state_helper_test : public ::testing::Test {
 protected:
  void SetUp() override {
    a_ = std::make_shared<recording_state>("a", log_);
    b_ = std::make_shared<recording_state>("b", log_);
    c_ = std::make_shared<recording_state>("c", log_);
    helper_.add_state(0, a_);
    helper_.add_state(1, b_);
    helper_.add_state(2, c_);
  }
  // Declared before the states and helper_, so it is destroyed after them. The recording states
  // hold a reference to it and would write to a dead vector if called later than that.
  std::vector<std::string> log_;
  std::shared_ptr<state> a_, b_, c_;
  // A null owner is enough here because recording_state ignores the owner it is passed.
  state_helper helper_{nullptr};
};

TEST_F(state_helper_test, guarded_changes_enter_a_state_only_from_its_predecessor) {
  EXPECT_TRUE(helper_.change_state(0));
  EXPECT_EQ(log_, (std::vector<std::string>{"a.enter"}));  // first change: enter only
  EXPECT_EQ(helper_.prev_type(), -1);

  struct refusal {
    int type;
    std::shared_ptr<state> expected;
    const char* why;
  };
  // These are tried while type 0 is current with a_ as its state. The first row names a valid type
  // but the wrong predecessor; the others pass no predecessor, so the type alone causes the
  // refusal.
  const std::vector<refusal> refused = {
      {2, b_, "expected state is not current"},
      {0, nullptr, "the current type again"},
      {7, nullptr, "nothing registered"},
      {-1, nullptr, "negative type"},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(helper_.change_state(r.type, r.expected)) << r.why;
    EXPECT_EQ(helper_.current_type(), 0) << r.why;
  }
  EXPECT_EQ(log_.size(), 1u);  // no refusal ran exit or enter

  EXPECT_TRUE(helper_.change_state(1, a_));
  EXPECT_EQ(helper_.prev_type(), 0);
  EXPECT_TRUE(helper_.change_state(2, b_));
  EXPECT_EQ(log_, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit", "c.enter"}));
  EXPECT_FALSE(helper_.add_state(3, nullptr));
}

TEST_F(state_helper_test, dispose_runs_every_dispose_before_the_current_exit_and_refuses_afterwards) {
  helper_.change_state(1);
  // Drops the "b.enter" of the setup, leaving only what dispose() itself causes.
  log_.clear();
  helper_.dispose();
  // The states are disposed in type order, and b, being current, gets its exit after its own
  // dispose. An exit() must therefore cope with a state already disposed.
  EXPECT_EQ(log_, (std::vector<std::string>{"a.dispose", "b.dispose", "c.dispose", "b.exit"}));
  EXPECT_FALSE(helper_.change_state(0));
  EXPECT_FALSE(helper_.update(0.1));
  EXPECT_EQ(helper_.get_state(0), nullptr);
  EXPECT_EQ(helper_.current_type(), -1);
  EXPECT_FALSE(helper_.add_state(4, a_));
}

TEST_F(state_helper_test, change_using_state_and_machine_revert) {
  EXPECT_TRUE(helper_.change_state_using_state(c_));
  EXPECT_EQ(helper_.current_type(), 2);
  // x was added under no type, so the lookup fails. current_type() then falls to -1 while
  // current_state() still gives c_: after such a refusal the two no longer agree.
  auto stranger = std::make_shared<recording_state>("x", log_);
  EXPECT_FALSE(helper_.change_state_using_state(stranger));
  EXPECT_EQ(helper_.current_type(), -1);
  EXPECT_EQ(helper_.current_state(), c_);  // the machine itself is unchanged

  state_machine m(nullptr);
  EXPECT_FALSE(m.revert_to_prev_state());
  m.change_state(a_);
  m.change_state(b_);
  EXPECT_TRUE(m.revert_to_prev_state());
  EXPECT_EQ(m.current_state(), a_);
  m.reset();
  EXPECT_FALSE(m.revert_to_prev_state());
}

class timeout_obj_test : public ::testing::Test {
 protected:
  // The event loop is a singleton, so timers left by an earlier test have to go first.
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    vesk::platform::event_loop::getInstance().clear();
  }
  void TearDown() override {
    vesk::platform::event_loop::getInstance().clear();
    vesk::platform::set_clock(nullptr);
  }
  // The clock moves before the timers run, so a call set for 5 ms is already due within run(5).
  void run(double in_ms) {
    clock_->advance(in_ms);
    vesk::platform::event_loop::getInstance().run_timers();
  }
  std::shared_ptr<vesk::platform::fake_clock> clock_;
};

TEST_F(timeout_obj_test, holds_at_most_one_call) {
  using vesk::logic::util::timeout_obj;
  std::vector<int> calls;
  timeout_obj t;
  EXPECT_FALSE(t.clear_timeout());
  EXPECT_TRUE(t.set_timeout([&] { calls.push_back(1); }, 5));
  EXPECT_FALSE(t.set_timeout([&] { calls.push_back(2); }, 0.5));  // below 1 ms: refused, first stays
  EXPECT_FALSE(t.set_timeout(nullptr, 5));
  run(5);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_TRUE(t.is_playing());  // stays true after the call ran

  EXPECT_TRUE(t.set_timeout([&] { calls.push_back(3); }, 1));
  // Replaces the pending call 3 and passes its extra arguments on: 40 plus the length of "ab"
  // gives 42.
  EXPECT_TRUE(t.set_timeout([&](int v, const std::string& s) { calls.push_back(v + static_cast<int>(s.size())); }, 1,
                            40, std::string("ab")));
  run(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 42}));  // only the second of the two
  // Succeeds although the call has already run, because is_playing() stays true until a clear. The
  // second clear finds nothing and returns false.
  EXPECT_TRUE(t.clear_timeout());
  EXPECT_FALSE(t.clear_timeout());
  EXPECT_FALSE(t.is_playing());

  EXPECT_THROW(
      t.set_timeout([](int, int, int, int, int, int, int, int, int, int, int) {}, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11),
      std::invalid_argument);
}

TEST_F(timeout_obj_test, a_holder_that_goes_away_cancels_its_call) {
  int calls = 0;
  {
    // t is cancelled through the helper, whose null result a caller can assign back to its
    // pointer. u is cancelled only by its destructor at the end of the block.
    auto t = std::make_shared<vesk::logic::util::timeout_obj>();
    t->set_timeout([&] { ++calls; }, 3);
    EXPECT_EQ(vesk::logic::util::util::clear_timeout_obj(t), nullptr);
    auto u = std::make_unique<vesk::logic::util::timeout_obj>();
    u->set_timeout([&] { ++calls; }, 3);
  }
  run(10);
  EXPECT_EQ(calls, 0);
}

}  // namespace

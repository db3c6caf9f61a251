// Tween maths and the animation clocks, all driven by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/quad.h"

namespace vesk::platform {
namespace {

// Checks the easing curves directly, then drives tweens, delayed calls and other animatables by
// handing a juggler explicit amounts of seconds. Most tests step the fixture's own clock_, which
// starts empty for each test. The time scale test uses the two shared jugglers and a fake clock,
// so the fixture resets the shared ones around each test and takes the fake clock out again.
// Expected values follow from the total time stepped so far, so changing one step shifts the
// numbers after it.
class tween_test : public ::testing::Test {
 protected:
  void SetUp() override { juggler::reset_defaults(); }
  void TearDown() override {
    juggler::reset_defaults();
    set_clock(nullptr);
  }
  juggler clock_;
};

// The rows are worked out by hand: ease_in is t squared, so 0.25 gives 0.0625; ease_out is its
// mirror, 1 - 0.75 * 0.75 = 0.4375; ease_in_out squares each half, 2 * 0.0625 = 0.125.
TEST(easing, values_at_quarter_half_and_ends) {
  struct row {
    transition t;
    double at_quarter, at_half;
  };
  // sine_out follows sin(t * pi / 2), so a quarter of the way is sin(pi / 8).
  const double s = std::sin(std::numbers::pi / 8);
  const row rows[] = {
      {transition::linear, 0.25, 0.5},           {transition::ease_in, 0.0625, 0.25},
      {transition::ease_out, 0.4375, 0.75},      {transition::ease_in_out, 0.125, 0.5},
      {transition::sine_out, s, std::sqrt(0.5)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.t));
    EXPECT_DOUBLE_EQ(ease(r.t, 0), 0);
    EXPECT_DOUBLE_EQ(ease(r.t, 1), 1);
    EXPECT_NEAR(ease(r.t, 0.25), r.at_quarter, 1e-12);
    EXPECT_NEAR(ease(r.t, 0.5), r.at_half, 1e-12);
    EXPECT_DOUBLE_EQ(ease(r.t, 2), 1);  // clamped
  }
  EXPECT_DOUBLE_EQ(ease(transition::ease_in_out, 0.75), 0.875);
  // The arguments are start, control, end and time: the middle gets 0.5 * 100 = 50 from the
  // control point alone, and time 1 lands on the end.
  EXPECT_DOUBLE_EQ(bezier(0, 100, 0, 0.5), 50);
  EXPECT_DOUBLE_EQ(bezier(0, 100, 40, 1), 40);
}

TEST_F(tween_test, moves_display_properties_with_default_ease_out) {
  auto q = quad::create(10, 10, 0x000000);
  auto t = clock_.tween_to(q, 2.0);
  t->move_to(100, 50).fade_to(0).scale_to(3).rotate_to(1).color_to(0xFF8000);
  clock_.advance_time(1.0);
  EXPECT_NEAR(q->x(), 75, 1e-4);  // ease_out(0.5) = 0.75
  EXPECT_NEAR(q->y(), 37.5, 1e-4);
  EXPECT_NEAR(q->alpha(), 0.25, 1e-4);
  EXPECT_NEAR(q->scale_x(), 2.5, 1e-4);
  EXPECT_NEAR(q->scale_y(), 2.5, 1e-4);
  EXPECT_EQ(q->color(), 0xBF6000u);  // by channel: 0xFF*0.75, 0x80*0.75
  clock_.advance_time(5.0);
  EXPECT_FLOAT_EQ(q->x(), 100);
  EXPECT_FLOAT_EQ(q->rotation(), 1);
  EXPECT_EQ(q->color(), 0xFF8000u);
  EXPECT_TRUE(t->is_complete());
  EXPECT_EQ(clock_.num_objects(), 0);
}

TEST_F(tween_test, start_values_are_read_when_the_delay_ends) {
  auto q = quad::create(1, 1);
  std::vector<std::string> calls;
  auto t = clock_.tween_to(q, 1.0, transition::linear);
  t->animate("x", 10).set_delay(0.5);
  t->on_start([&] { calls.push_back("start"); }).on_update([&] { calls.push_back("update"); }).on_complete([&] {
    calls.push_back("complete");
  });
  clock_.advance_time(0.4);
  EXPECT_TRUE(calls.empty());
  q->set_x(6);               // moved by someone else during the delay
  clock_.advance_time(0.2);  // 0.1 into the tween
  // 0.4 + 0.2 is 0.1 past the delay, and the start is the 6 set above: 6 + (10 - 6) * 0.1 = 6.4. A
  // start read at creation would give 1.
  EXPECT_NEAR(q->x(), 6.4, 1e-5);
  clock_.advance_time(0.9);
  EXPECT_FLOAT_EQ(q->x(), 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(tween_test, repeat_and_yoyo_cycles_carry_over_time) {
  double v = 0;
  auto t = tween::create(nullptr, 1.0, transition::linear);
  t->animate(
       "v", 10, [&] { return v; }, [&](double x) { v = x; })
      .set_repeat_count(3)
      .set_reverse(true);
  int completes = 0;
  t->on_complete([&] { ++completes; });
  clock_.add(t);
  clock_.advance_time(0.5);
  EXPECT_DOUBLE_EQ(v, 5);
  clock_.advance_time(0.75);  // 0.25 into the backward cycle
  EXPECT_DOUBLE_EQ(v, 7.5);
  clock_.advance_time(1.25);  // 0.5 into the third (forward) cycle
  EXPECT_DOUBLE_EQ(v, 5);
  // Overshoots the end by far. The last of the three cycles runs forward, so v rests at 10, and
  // on_complete runs once for the whole tween, not per cycle.
  clock_.advance_time(10);
  EXPECT_DOUBLE_EQ(v, 10);
  EXPECT_EQ(completes, 1);
}

TEST_F(tween_test, endless_repeat_never_completes_and_zero_time_tween_does_not_spin) {
  auto q = quad::create(1, 1);
  auto t = clock_.tween_to(q, 0.5, transition::linear);
  t->fade_to(0).set_repeat_count(0).set_reverse(true);
  for (int i = 0; i < 100; ++i) clock_.advance_time(0.3);
  EXPECT_FALSE(t->is_complete());
  EXPECT_TRUE(clock_.contains(t.get()));

  auto z = clock_.tween_to(q, 0.0);
  z->set_repeat_count(0);
  int repeats = 0;
  z->on_repeat([&] { ++repeats; });
  // A cycle of no length uses up no time, so carrying the rest over to the next cycle would loop
  // for ever.
  clock_.advance_time(100);  // must return
  EXPECT_LE(repeats, 1);
}

TEST_F(tween_test, a_new_tween_takes_over_the_property_of_a_running_one) {
  auto q = quad::create(1, 1);
  bool first_completed = false;
  auto first = clock_.tween_to(q, 2.0, transition::linear);
  first->move_to(100, 100).on_complete([&] { first_completed = true; });
  clock_.advance_time(1.0);
  auto second = clock_.tween_to(q, 1.0, transition::linear);
  second->animate("x", 0);
  clock_.advance_time(0.5);  // the first moves to 75, then the second starts from there
  // Half of 75. Had the start been read when the second tween was created, at x = 50, this would
  // be 25.
  EXPECT_NEAR(q->x(), 37.5, 1e-4);
  clock_.advance_time(0.5);
  // x is the second tween's; y still belonged to the first.
  EXPECT_NEAR(q->x(), 0, 1e-4);
  EXPECT_NEAR(q->y(), 100, 1e-4);
  EXPECT_TRUE(first_completed);
  EXPECT_FALSE(first->animates("x"));

  // A tween that loses all its properties ends silently.
  bool third_completed = false;
  auto third = clock_.tween_to(q, 1.0);
  third->fade_to(0).on_complete([&] { third_completed = true; });
  clock_.advance_time(0.1);
  // Alpha is the third tween's only property, so losing it on the next step leaves nothing to
  // animate: it counts as complete, but on_complete stays uncalled.
  clock_.tween_to(q, 1.0)->fade_to(1);
  clock_.advance_time(0.1);
  EXPECT_TRUE(third->is_complete());
  EXPECT_FALSE(third_completed);
}

TEST_F(tween_test, remove_tweens_and_disposed_targets_end_silently) {
  auto a = quad::create(1, 1);
  auto b = quad::create(1, 1);
  int completes = 0;
  clock_.tween_to(a, 1.0)->move_to(10, 10).on_complete([&] { ++completes; });
  // Still waiting out its delay when the tweens of a are removed, so removal has to reach tweens
  // that have not started too.
  clock_.tween_to(a, 1.0)->fade_to(0).set_delay(0.5).on_complete([&] { ++completes; });
  clock_.tween_to(b, 1.0)->fade_to(0).on_complete([&] { ++completes; });
  clock_.advance_time(0.2);
  std::shared_ptr<display_object> as_base = a;  // another pointer type to the same node
  EXPECT_TRUE(clock_.contains_tweens(as_base));
  clock_.remove_tweens(as_base);
  EXPECT_FALSE(clock_.contains_tweens(a));
  float x = a->x();
  b->dispose();
  clock_.advance_time(2);
  EXPECT_EQ(a->x(), x);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(clock_.num_objects(), 0);

  // A target freed outright also ends its tween, and the setter never touches it.
  double v = 0;
  auto holder = std::make_shared<int>(1);
  // The tween must not keep its target alive: holder is the only owner, so the reset below frees
  // the int, and the next step ends the tween without writing v.
  auto t = clock_.tween_to(holder, 1.0);
  t->animate(
      "v", 1, [&] { return v; }, [&](double x2) { v = x2; });
  holder.reset();
  clock_.advance_time(0.5);
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(t->is_complete());
}

TEST_F(tween_test, curve_passes_the_middle_pulled_toward_the_control_point) {
  auto q = quad::create(1, 1);
  // The path bends toward the control point without touching it: halfway, y is 0.5 * -100 = -50
  // and x is 0.5 * 50 + 0.25 * 100 = 50.
  clock_.tween_to(q, 1.0, transition::linear)->curve_to(50, -100, 100, 0);
  clock_.advance_time(0.5);
  EXPECT_NEAR(q->x(), 50, 1e-4);
  EXPECT_NEAR(q->y(), -50, 1e-4);
  clock_.advance_time(0.5);
  EXPECT_NEAR(q->x(), 100, 1e-4);
  EXPECT_NEAR(q->y(), 0, 1e-4);
}

TEST_F(tween_test, delayed_calls_run_once_on_time_and_can_be_cancelled) {
  int a = 0, b = 0;
  clock_.delay_call([&] { ++a; }, 1.0);
  auto cb = clock_.delay_call([&] { ++b; }, 1.0);
  clock_.advance_time(0.99);
  EXPECT_EQ(a, 0);
  cb->cancel();
  clock_.advance_time(0.02);
  clock_.advance_time(5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // A call added from inside a call waits for the next step.
  int inner = 0;
  // Even a delay of 0 waits; otherwise a call that keeps adding itself would never let the step
  // end.
  clock_.delay_call([&] { clock_.delay_call([&] { ++inner; }, 0); }, 0);
  clock_.advance_time(0.1);
  EXPECT_EQ(inner, 0);
  clock_.advance_time(0.1);
  EXPECT_EQ(inner, 1);
}

TEST_F(tween_test, time_scale_and_the_real_time_clock) {
  auto& game = juggler::main();
  auto& real = juggler::real_time();
  auto q1 = quad::create(1, 1), q2 = quad::create(1, 1);
  game.tween_to(q1, 1.0, transition::linear)->animate("x", 100);
  real.tween_to(q2, 1.0, transition::linear)->animate("x", 100);
  game.set_time_scale(2);
  auto fake = install_fake_clock();
  real.advance_by_clock();  // takes the first reading
  fake->advance(250);
  // The scale applies to the seconds passed in: 0.25 * 2 takes q1 to 50, while the 250
  // milliseconds on the fake clock take q2 to 25 at normal speed.
  game.advance_time(0.25);
  real.advance_by_clock();
  EXPECT_NEAR(q1->x(), 50, 1e-4);
  EXPECT_NEAR(q2->x(), 25, 1e-4);
  // Both tweens are unfinished here, so the empty list checked below shows that the reset drops
  // running ones.
  juggler::reset_defaults();
  EXPECT_EQ(game.time_scale(), 1);
  EXPECT_EQ(game.num_objects(), 0);
}

TEST_F(tween_test, juggler_holds_other_animatables_weakly) {
  struct counter : animatable {
    double total = 0;
    void advance_time(double s) override { total += s; }
  };
  auto c = std::make_shared<counter>();
  clock_.add(std::static_pointer_cast<animatable>(c));
  clock_.advance_time(0.5);
  EXPECT_DOUBLE_EQ(c->total, 0.5);
  EXPECT_TRUE(clock_.remove(c.get()));
  clock_.advance_time(0.5);
  EXPECT_DOUBLE_EQ(c->total, 0.5);
  clock_.add(std::static_pointer_cast<animatable>(c));
  c.reset();
  clock_.advance_time(0.5);  // freed: simply leaves
  EXPECT_EQ(clock_.num_objects(), 0);
}

// Records its id at every step, so the log shows who moved and in what order. log must be set
// before the first step; on_step runs after the id is written, so a test can change the list in
// the middle of a step.
struct logged : animatable {
  std::vector<int>* log = nullptr;
  int id = 0;
  std::function<void()> on_step;
  void advance_time(double) override {
    log->push_back(id);
    if (on_step) on_step();
  }
};

TEST_F(tween_test, membership_and_order_survive_many_removals_and_re_adds) {
  std::vector<int> log;
  std::vector<std::shared_ptr<logged>> objs;
  for (int i = 0; i < 100; ++i) {
    objs.push_back(std::make_shared<logged>());
    objs.back()->log = &log;
    objs.back()->id = i;
    clock_.add(std::static_pointer_cast<animatable>(objs.back()));
  }
  // Removing the even ones outside a step compacts the list on the way.
  for (int i = 0; i < 100; i += 2) EXPECT_TRUE(clock_.remove(objs[i].get()));
  EXPECT_FALSE(clock_.remove(objs[0].get()));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(clock_.contains(objs[i].get()), i % 2 == 1) << i;
  EXPECT_EQ(clock_.num_objects(), 50);
  clock_.add(std::static_pointer_cast<animatable>(objs[4]));
  clock_.add(std::static_pointer_cast<animatable>(objs[4]));  // already here: kept once
  // During a step: 1 takes 3 off (never moves this step) and puts 0 back (moves next step).
  objs[1]->on_step = [&] {
    clock_.remove(objs[3].get());
    clock_.add(std::static_pointer_cast<animatable>(objs[0]));
  };
  clock_.advance_time(0.1);
  std::vector<int> want;
  for (int i = 1; i < 100; i += 2)
    if (i != 3) want.push_back(i);
  // A re-added object goes to the end, not back to its old place between 3 and 5.
  want.push_back(4);
  EXPECT_EQ(log, want);
  objs[1]->on_step = nullptr;
  log.clear();
  clock_.advance_time(0.1);
  want.push_back(0);
  EXPECT_EQ(log, want);
}

TEST_F(tween_test, an_address_freed_while_held_weakly_can_be_added_again) {
  // Two owners in turn for the same object address, as when a freed node's memory is
  // handed to a new one.
  std::vector<int> log;
  logged obj;
  obj.log = &log;
  auto first = std::make_shared<int>(1);
  // The aliasing constructor gives a pointer to obj that shares the lifetime of first: resetting
  // first expires the juggler's weak reference while obj itself still exists.
  clock_.add(std::shared_ptr<animatable>(first, &obj));
  first.reset();
  EXPECT_FALSE(clock_.contains(&obj));
  auto second = std::make_shared<int>(2);
  // The dead entry for this address must not make the add look like a duplicate, nor be stepped as
  // well: the log grows by one.
  clock_.add(std::shared_ptr<animatable>(second, &obj));
  EXPECT_TRUE(clock_.contains(&obj));
  clock_.advance_time(0.1);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(clock_.remove(&obj));
  clock_.advance_time(0.1);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace vesk::platform

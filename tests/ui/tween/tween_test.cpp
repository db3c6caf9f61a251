// Counting numbers and texts on the shared animation clock, and the press spring.
#include <vector>

#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "ui/tween/tween_button.h"
#include "ui/tween/tween_number.h"
#include "ui/tween/tween_text.h"
#include "ui/widgets_fixture.h"

using namespace ui2_test;
using vesk::ui::tween::tween_button;
using vesk::ui::tween::tween_number;
using vesk::ui::tween::tween_text;

namespace {

class tween_test : public ui2_fixture {
 protected:
  // Advances only the animation clock, in 0.05 s steps.
  void run(double in_seconds) {
    for (double t = 0; t < in_seconds - 1e-9; t += 0.05) vp::juggler::main().advance_time(0.05);
  }
};

TEST_F(tween_test, counts_evenly_reports_changes_and_refuses_repeats) {
  tween_number n(1.0);
  std::vector<double> seen;
  n.set_callback([&](double in_v) { seen.push_back(in_v); });
  EXPECT_FALSE(n.set_value(0));  // the current value
  ASSERT_TRUE(n.set_value(100));
  EXPECT_FALSE(n.set_value(100));  // the target already set
  run(0.5);
  EXPECT_NEAR(n.tween_score_, 50, 1e-6);  // linear
  run(0.5);
  EXPECT_NEAR(n.tween_score_, 100, 1e-6);
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_NEAR(seen.back(), 100, 1e-6);
  run(0.2);
  EXPECT_EQ(seen.size(), 20u);  // nothing changes, nothing is reported

  n.reset(7);
  EXPECT_EQ(n.tween_score_, 7);
  EXPECT_EQ(n.target_score(), 7);
  EXPECT_EQ(seen.size(), 20u);  // no callback on reset
}

TEST_F(tween_test, a_new_target_mid_count_keeps_the_end_time_unless_almost_done) {
  struct row {
    double switch_at;
    double expect_rest;  // seconds the new count takes
  };
  for (const row r : {row{0.4, 0.6}, row{0.95, 1.0}}) {
    SCOPED_TRACE(r.switch_at);
    tween_number n(1.0);
    n.set_value(100);
    // 0.4 s then switch: the count to 0 ends when the first would have, 0.6 s later.
    run(r.switch_at);
    const double at_switch = n.tween_score_;
    ASSERT_TRUE(n.set_value(0));
    run(r.expect_rest - 0.05);
    EXPECT_GT(n.tween_score_, 0);
    EXPECT_LT(n.tween_score_, at_switch);
    run(0.05);
    EXPECT_NEAR(n.tween_score_, 0, 1e-6);
  }
}

TEST_F(tween_test, tween_text_formats_whole_numbers_with_separators) {
  auto t = tween_text::create(1.0, 200, 30, 20, 0xFFFFFF, "", "right", "center");
  t->set_add_front_str("HP ");
  t->set_add_rear_str(" / 9,999");
  struct row {
    double value;
    const char* shown;
  };
  for (const row r : {row{1234, "HP 1,234 / 9,999"}, row{999, "HP 999 / 9,999"}, row{-250, "HP -250 / 9,999"},
                      row{999.5, "HP 1,000 / 9,999"}, row{1234567, "HP 1,234,567 / 9,999"}}) {
    ASSERT_TRUE(t->reset(r.value));
    EXPECT_EQ(t->text_field()->text(), r.shown);
  }
  EXPECT_FALSE(vp::juggler::main().num_objects() > 0);  // reset starts no count

  t->reset(0);
  t->set_value(1000);
  EXPECT_EQ(t->get_value(), 1000);
  run(0.5);
  EXPECT_EQ(t->text_field()->text(), "HP 500 / 9,999");
  run(0.5);
  EXPECT_EQ(t->text_field()->text(), "HP 1,000 / 9,999");
  stage_->add_child(t);
  EXPECT_TRUE(capture(*t, "tween_text"));
  t->dispose();
}

TEST_F(tween_test, the_press_spring_starts_small_and_settles_home_around_its_centre) {
  auto q = vp::quad::create(100, 40);
  q->set_position(200, 100);
  stage_->add_child(q);
  tween_button spring(q);
  EXPECT_FLOAT_EQ(q->scale_x(), 0.8f);
  int steps = 0;
  while (spring.update(0.016) && steps < 1000) {
    ++steps;
    // The centre stays at (250, 120).
    EXPECT_NEAR(q->x() + q->width() / 2, 250, 1.0);
  }
  EXPECT_LT(steps, 1000);
  EXPECT_EQ(spring.target(), nullptr);
  EXPECT_FLOAT_EQ(q->scale_x(), 1);
  EXPECT_FLOAT_EQ(q->scale_y(), 1);
  EXPECT_FLOAT_EQ(q->x(), 200);
  EXPECT_FALSE(spring.update(0.016));
}

}  // namespace

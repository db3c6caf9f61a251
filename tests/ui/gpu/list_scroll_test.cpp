// The horizontal recycling list and the scroll decorators, driven by synthetic touches
// on a stage and the fake clock.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/touch.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/listv.h"
#include "ui/gpu/visual_component_enum.h"
#include "ui/util/gpu/util.h"
#include "ui/widgets_fixture.h"

using namespace ui2_test;
using vesk::ui::gpu::visual_component_enum;
using vesk::ui::gpu::decorator::scroll_decorator;
using vesk::ui::gpu::decorator::scrollh_decorator;
using vesk::ui::gpu::decorator::scrollv_decorator;
using kit = vesk::ui::util::gpu::util;

namespace {

// A list of 600 x 50 at (100, 200) with a pool of 8 sprites of 100-pixel rows.
class listh_test : public ui2_fixture {
 protected:
  void SetUp() override {
    ui2_fixture::SetUp();
    viewport_ = kit::make_list_bg(stage_.get(), 100, 200, 600, 50);
    list_ = std::make_shared<test_listh>(&owner_, viewport_, 8);
    list_->hold(vesk::platform::listen(*list_, vesk::ui::gpu::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE,
                                       [this](const vp::common_event&) { ++btm_events_; }));
    list_->hold(vesk::platform::listen(*list_, vesk::ui::gpu::list::list::EVENT_ADD_TOP_ITEM_AFTER_MOVE,
                                       [this](const vp::common_event&) { ++top_events_; }));
  }
  float x() const { return list_->mask()->x(); }
  // Entry shown in each visible pool sprite, left to right on screen.
  std::vector<int> shown() const {
    std::vector<std::pair<float, int>> cells;
    for (std::size_t i = 0; i < list_->item_count(); ++i) {
      auto* r = list_->row(static_cast<int>(i));
      if (auto* s = r->sprite(); s && s->visible()) cells.emplace_back(s->x(), r->entry_);
    }
    std::sort(cells.begin(), cells.end());
    std::vector<int> out;
    for (auto& c : cells) out.push_back(c.second);
    return out;
  }

  test_owner owner_;
  std::shared_ptr<vp::display_object_container> viewport_;
  std::shared_ptr<test_listh> list_;
  int btm_events_ = 0;
  int top_events_ = 0;
};

TEST_F(listh_test, lists_that_fit_or_fill_the_pool_exactly_stop_at_their_ends) {
  list_->make_entries(0);
  EXPECT_EQ(list_->move(-40, 0), visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END);
  EXPECT_EQ(x(), 0);
  list_->make_entries(5);  // 500 wide inside 600: nothing scrolls
  EXPECT_EQ(list_->move(-40, 0), visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END);
  EXPECT_EQ(list_->move(40, 0), visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END);
  EXPECT_EQ(x(), 0);

  list_->make_entries(8);  // as many entries as pool sprites: 800 wide, far end at -200
  EXPECT_EQ(list_->current_btm(), -200);
  EXPECT_EQ(list_->move(-150, 0), visual_component_enum::MOVE_RESULT_OK);
  EXPECT_EQ(list_->move(-100, 0), visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END);
  EXPECT_EQ(x(), -200);
  EXPECT_EQ(btm_events_, 0);
}

TEST_F(listh_test, rows_recycle_through_a_fixed_pool_and_announce_each_arrival) {
  list_->make_entries(20);
  EXPECT_EQ(list_->item_sprite_count(), 8u);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  auto* first_sprite = list_->row(0)->sprite();

  // 350 past the far threshold (-200): floor(350 / 100) + 1 = 4 rows come in.
  EXPECT_EQ(list_->move(-550, 0), visual_component_enum::MOVE_RESULT_OK);
  EXPECT_EQ(btm_events_, 4);
  EXPECT_EQ(list_->current_top_item_index(), 4);
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(list_->row(0)->sprite(), nullptr);
  EXPECT_EQ(list_->row(8)->sprite(), first_sprite);  // the leftmost sprite went to the right end
  EXPECT_EQ(list_->row(0)->moves_, 1);
  EXPECT_EQ(list_->row(8)->moves_, 1);
  // Pool sprites keep abutting: entry k sits at k * 100 in the content.
  EXPECT_EQ(list_->row(11)->sprite()->x(), 1100);

  // Back toward the start: rows come back in at the left.
  EXPECT_EQ(list_->move(250, 0), visual_component_enum::MOVE_RESULT_OK);
  EXPECT_EQ(top_events_, 2);
  EXPECT_EQ(shown().front(), 2);
  EXPECT_EQ(list_->row(2)->sprite()->x(), 200);

  // A long move right brings the rest in, then meets the start: 0, pinned at 0.
  EXPECT_EQ(list_->move(5000, 0), visual_component_enum::MOVE_RESULT_FAIL);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(shown().front(), 0);
  EXPECT_EQ(list_->move(10, 0), visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END);
}

TEST_F(listh_test, a_move_that_brings_rows_in_and_meets_the_end_answers_fail) {
  list_->make_entries(10);  // two rows beyond the pool
  EXPECT_EQ(list_->move(-700, 0), visual_component_enum::MOVE_RESULT_FAIL);
  EXPECT_EQ(btm_events_, 2);
  EXPECT_EQ(x(), list_->current_btm());
  EXPECT_EQ(x(), -400);  // 1000 wide inside 600
  EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(listh_test, a_rebuild_keeping_the_position_ends_at_the_new_far_end) {
  list_->make_entries(20);
  list_->move(-1000, 0);
  list_->move(-300, 0);
  ASSERT_EQ(x(), -1300);
  const int events = btm_events_;
  list_->make_entries(10, true);
  EXPECT_EQ(btm_events_, events);  // rebuilt without add-item events
  EXPECT_EQ(x(), -400);
  EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  // Spare rows stay detached and hidden.
  EXPECT_EQ(list_->row(15)->sprite(), nullptr);
  EXPECT_FALSE(list_->row(15)->layer()->visible());
}

TEST_F(listh_test, row_taps_follow_the_owner_and_rows_without_size_throw) {
  list_->make_entries(3);
  EXPECT_TRUE(list_->row(0)->enable_click_list());
  owner_.click = false;
  EXPECT_FALSE(list_->row(0)->enable_click_list());
  test_listh orphan(nullptr, kit::make_list_bg(stage_.get(), 0, 0, 10, 10));
  test_row lonely(&orphan);
  EXPECT_FALSE(lonely.enable_click_list());

  struct no_size_row : vesk::ui::gpu::list::list_item {
    using list_item::list_item;
  };
  auto bad = std::make_shared<no_size_row>(nullptr, &orphan);
  EXPECT_THROW(orphan.add(bad, std::any(1)), std::logic_error);
}

TEST_F(listh_test, draws_the_window_of_rows) {
  list_->make_entries(20);
  list_->move(-250, 0);
  frame();
  EXPECT_TRUE(capture(*viewport_, "listh_scrolled"));
}

// ---------------------------------------------------------------- scroll decorators

class scroll_test : public listh_test {
 protected:
  void SetUp() override {
    listh_test::SetUp();
    list_->make_entries(60);
    scroll_ = std::make_shared<scrollh_decorator>(list_);
    scroll_->hold(vesk::platform::listen(
        *scroll_, scroll_decorator::EVENT_STRONG_AUTO_MOVE, [this](const vp::common_event& in_e) {
          strong_events_.push_back(*in_e.get<scroll_decorator::strong_auto_move_data>());
          owner_.strong = strong_events_.back().is_start;
          if (strong_events_.back().need_refresh) list_->refresh();
        }));
    scroll_->hold(vesk::platform::listen(*scroll_, scroll_decorator::EVENT_MOVING,
                                         [this](const vp::common_event&) { ++moving_events_; }));
    frame();  // a frame time for the fling's first step
  }
  void TearDown() override {
    scroll_->clear();
    listh_test::TearDown();
  }
  void down(float in_x, float in_y = 225) { stage_->on_pointer_down(0, in_x, in_y); }
  void move_to(float in_x, float in_y = 225) { stage_->on_pointer_move(0, in_x, in_y); }
  void up(float in_x, float in_y = 225) { stage_->on_pointer_up(0, in_x, in_y); }
  // Runs frames until the fling stops (at most 3 s).
  int settle() {
    int n = 0;
    while (scroll_->is_flinging() && n < 200) {
      frame();
      ++n;
    }
    return n;
  }

  std::shared_ptr<scrollh_decorator> scroll_;
  std::vector<scroll_decorator::strong_auto_move_data> strong_events_;
  int moving_events_ = 0;
};

TEST_F(scroll_test, rect_is_the_sprite_on_the_screen_and_bad_components_throw) {
  ASSERT_TRUE(scroll_->rect());
  EXPECT_EQ(*scroll_->rect(), vesk::logic::util::rect(100, 700, 200, 250));
  EXPECT_THROW(scrollv_decorator(nullptr), std::invalid_argument);
  auto no_sprite = std::make_shared<test_listh>(&owner_, nullptr);
  EXPECT_THROW(scrollh_decorator{no_sprite}, std::invalid_argument);
}

TEST_F(scroll_test, a_short_drag_follows_the_finger_and_stays_a_tap) {
  bool tap_counted = false;
  // A row's own release handler runs before the decorator's (touches bubble up).
  list_->row(1)->layer()->hold(
      vesk::platform::listen(*list_->row(1)->layer(), vp::display_events::TOUCH, [&](const vp::common_event& in_e) {
        auto* t = in_e.get<vp::touch>();
        if (t && t->phase == vp::touch_phase::ended)
          tap_counted = list_->row(1)->enable_click_list() && scroll_->enable_click_list();
      }));
  down(250);
  move_to(240);
  move_to(221);  // 29 pixels in all
  EXPECT_EQ(x(), -29);
  EXPECT_EQ(moving_events_, 2);
  EXPECT_FALSE(scroll_->is_moving());
  up(221);
  EXPECT_TRUE(tap_counted);
  EXPECT_FALSE(scroll_->is_flinging());
  frames(5);
  EXPECT_EQ(x(), -29);
}

TEST_F(scroll_test, a_quick_drag_flings_evenly_to_a_stop_within_a_second) {
  // Mobile build: v = 100 * 1.7 / 0.1 = 1700 px/s, not strong.
  ASSERT_TRUE(vesk::conf::is_mobile());
  down(650);
  frame(50);
  move_to(600);
  frame(50);
  move_to(550);
  bool tap_counted = true;
  list_->row(5)->layer()->hold(
      vesk::platform::listen(*list_->row(5)->layer(), vp::display_events::TOUCH, [&](const vp::common_event& in_e) {
        auto* t = in_e.get<vp::touch>();
        if (t && t->phase == vp::touch_phase::ended) tap_counted = scroll_->enable_click_list();
      }));
  up(550);
  EXPECT_FALSE(tap_counted);  // the release after a drag is no tap
  EXPECT_NEAR(scroll_->velocity(), -1700, 1e-6);
  EXPECT_TRUE(strong_events_.empty());
  const float released_at = x();
  const int n = settle();
  EXPECT_LE(n, 64);  // one second of 16 ms frames, give or take a frame
  EXPECT_GE(n, 58);
  const float travelled = released_at - x();
  EXPECT_GT(travelled, 780);  // about 850, less the whole-pixel truncation of each step
  EXPECT_LT(travelled, 860);
  EXPECT_FALSE(scroll_->is_moving());
  // A weak fling that was never strong announces nothing at its end.
  EXPECT_TRUE(strong_events_.empty());
}

TEST_F(scroll_test, a_flick_is_capped_strong_and_rows_redraw_when_it_ends) {
  down(600);
  clock_->advance(20);
  move_to(400);  // 200 px in 20 ms: 17000 px/s before the cap
  up(400);
  EXPECT_EQ(scroll_->velocity(), -5000);
  ASSERT_EQ(strong_events_.size(), 1u);
  EXPECT_EQ(strong_events_[0], (scroll_decorator::strong_auto_move_data{true, false}));
  EXPECT_TRUE(list_->row(list_->current_top_item_index())->is_strong_auto_move());
  frames(3);
  int skipped = 0;
  for (std::size_t i = 0; i < list_->item_count(); ++i) skipped += list_->row(static_cast<int>(i))->skipped_refreshes_;
  EXPECT_GT(skipped, 0);  // rows brought in during the strong fling drew nothing
  settle();
  ASSERT_EQ(strong_events_.size(), 2u);
  EXPECT_EQ(strong_events_[1], (scroll_decorator::strong_auto_move_data{false, true}));
  EXPECT_FALSE(owner_.strong);
  // Every shown row was refreshed after the end.
  auto* shown_row = list_->row(list_->current_top_item_index());
  EXPECT_GT(shown_row->refreshes_, 0);
}

TEST_F(scroll_test, releases_that_do_not_fling) {
  struct gesture {
    const char* name;
    std::vector<std::pair<double, float>> steps;  // (ms before the step, finger x)
  };
  const std::vector<gesture> cases = {
      {"released 0.3 s after the start", {{100, 550}, {200, 500}}},
      {"released where the last leg began", {{20, 560}, {20, 600}}},  // the turn restarts at 600
      {"slow last leg after a turn", {{20, 500}, {10, 520}, {300, 560}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    down(600);
    for (auto& [ms, fx] : c.steps) {
      clock_->advance(ms);
      move_to(fx);
    }
    EXPECT_TRUE(scroll_->is_moving());
    up(c.steps.back().second);
    EXPECT_FALSE(scroll_->is_flinging());
    EXPECT_FALSE(scroll_->is_moving());
    EXPECT_TRUE(strong_events_.empty());
    frames(2);
  }
}

TEST_F(scroll_test, a_back_and_forth_drag_flings_by_the_last_leg_timed_from_the_turn) {
  down(600);
  clock_->advance(500);
  move_to(400);  // slow first leg
  clock_->advance(10);
  move_to(420);  // turn: the gesture restarts at 420
  clock_->advance(40);
  move_to(460);
  clock_->advance(50);
  up(460);
  // Last leg: 40 px (from 420) in 0.09 s, mobile factor 1.7.
  EXPECT_NEAR(scroll_->velocity(), 40 * 1.7 / 0.09, 1e-3);
}

TEST_F(scroll_test, a_fling_into_the_end_stops_there_and_asks_for_a_refresh_only_when_rows_came_in) {
  // 14 entries: 1400 wide, far end at -800. The drag ends at -480 (btm -500).
  list_->make_entries(14);
  list_->move(-280, 0);
  down(600);
  clock_->advance(20);
  move_to(400);
  up(400);  // strong, 5000 px/s; the first step (80 px) brings one row in
  ASSERT_TRUE(scroll_->is_flinging());
  frame(100);  // one long frame: 450 px, two rows come in, then the end
  EXPECT_FALSE(scroll_->is_flinging());
  EXPECT_EQ(x(), -800);
  ASSERT_EQ(strong_events_.size(), 2u);
  EXPECT_EQ(strong_events_.back(), (scroll_decorator::strong_auto_move_data{false, true}));
  EXPECT_FALSE(scroll_->is_moving());

  // Into the end with nothing left to bring in and no counted step: no refresh asked.
  list_->make_entries(12);  // far end at -600
  list_->move(-300, 0);     // the drag brings the last rows in
  frame();                  // an ordinary frame time for the first step
  strong_events_.clear();
  down(600);
  clock_->advance(20);
  move_to(400);
  up(400);
  settle();
  EXPECT_EQ(x(), -600);
  ASSERT_EQ(strong_events_.size(), 2u);
  EXPECT_EQ(strong_events_.back(), (scroll_decorator::strong_auto_move_data{false, false}));
}

TEST_F(scroll_test, a_caught_strong_fling_then_a_weak_one_still_asks_for_the_refresh) {
  down(600);
  clock_->advance(20);
  move_to(400);
  up(400);  // strong
  frames(3);
  // A finger catches it: the fling stops, rows still refuse taps while the finger is down.
  down(500);
  EXPECT_FALSE(scroll_->is_flinging());
  EXPECT_FALSE(scroll_->enable_click_list());
  EXPECT_EQ(strong_events_.size(), 1u);  // no end announced yet
  clock_->advance(100);
  move_to(480);
  clock_->advance(100);
  move_to(460);  // 40 px in 0.2 s: 340 px/s, weak
  up(460);
  ASSERT_TRUE(scroll_->is_flinging());
  EXPECT_EQ(strong_events_.size(), 1u);
  settle();
  ASSERT_EQ(strong_events_.size(), 2u);
  EXPECT_EQ(strong_events_[1], (scroll_decorator::strong_auto_move_data{false, true}));
  EXPECT_TRUE(scroll_->enable_click_list());
}

TEST_F(scroll_test, touches_outside_the_rect_or_after_remove_event_do_nothing) {
  // A press that starts on the list sprite but outside the rectangle (the rect is stale).
  scroll_->set_rect(nullptr);
  viewport_->set_x(300);  // the screen moved; the decorator still has the old rectangle
  down(710);              // inside the sprite now (300..900), outside the old rect (100..700)
  move_to(600);
  up(600);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(moving_events_, 0);
  scroll_->set_rect(viewport_.get());
  EXPECT_EQ(scroll_->rect()->left, 300);

  scroll_->remove_event();
  down(500);
  move_to(400);
  up(400);
  EXPECT_EQ(x(), 0);
  EXPECT_TRUE(scroll_->add_event());
  EXPECT_FALSE(scroll_->add_event());
  down(500);
  move_to(460);
  EXPECT_EQ(x(), -40);
  up(460);
}

TEST_F(scroll_test, a_vertical_decorator_moves_a_vertical_list_on_y) {
  auto vport = kit::make_list_bg(stage_.get(), 800, 100, 100, 300);
  auto vlist = std::make_shared<vesk::ui::gpu::list::listv>(&owner_, vport, 8);
  for (int i = 0; i < 20; ++i) vlist->add(std::make_shared<test_row>(vlist.get()), std::any(i));
  scrollv_decorator vscroll(vlist);
  stage_->on_pointer_down(0, 850, 300);
  stage_->on_pointer_move(0, 860, 250);
  EXPECT_EQ(vlist->mask()->y(), -50);
  EXPECT_EQ(vlist->mask()->x(), 0);
  stage_->on_pointer_up(0, 860, 250);
  vscroll.clear();
}

}  // namespace

// The pick windows: the draw sequence's signal on the fake clock, the candidate lists of
// the equipment and pet windows and their idle cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "contents/equipment/api/equipment_draws.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/window/window.h"
#include "contents/shop/ui/pick_shop/obj/equipment_ani.h"
#include "contents/shop/ui/pick_shop/obj/pet_ani.h"
#include "contents/shop/ui/pick_shop/pet/list/contents/window/window.h"
#include "logic/services/equipment_service.h"
#include "logic/services/pet_pick_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/display/display_stage.h"
#include "support/fakes/equipment_fake.h"
#include "support/popups_fixture.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::popups_test {
namespace {

using equipment_window = contents::shop::ui::pick_shop::equipment::list::contents::window::window;
using pet_window = contents::shop::ui::pick_shop::pet::list::contents::window::window;
using contents::shop::ui::pick_shop::obj::window_abstract;

// Two SET-grade and three A-grade weapons; nothing else.
struct pool : ::vesk::contents::equipment::api::null_equipment_draws {
  // The grade number is the only link to order: 4 is the group the window shows first, 3 the one
  // after. Every type but 0 gets an empty list, which the empty-pool case below relies on by
  // asking for type 1.
  std::vector<int32_t> get_pick_enable_vec(int32_t in_type, int32_t in_grade) override {
    if (in_type != 0) return {};
    if (in_grade == 4) return {11, 12};
    if (in_grade == 3) return {21, 22, 23};
    return {};
  }
};

class pick_window : public popups_fixture {
 protected:
  // Listening starts before set_info, so a signal from any later ani_pick is counted. There is one
  // handle and one counter: a new window overwrites signals_, while signal_count_ runs on until a
  // test zeroes it. The check on set_info is an EXPECT because gtest's ASSERT macros cannot be
  // used in a function that returns a value.
  std::shared_ptr<equipment_window> make_equipment(int32_t in_type) {
    auto w = equipment_window::create();
    stage_->add_child(w);
    signals_ = platform::listen(*w, window_abstract::EVENT_ANI_PICK_COMPLETE,
                                [this](const platform::common_event&) { ++signal_count_; });
    EXPECT_TRUE(w->set_info(in_type));
    return w;
  }
  // The range must lie within in_v: from 2, count 3 on five elements gives indices 2, 3 and 4.
  static std::vector<int32_t> slice(const std::vector<int32_t>& in_v, size_t in_from, size_t in_count) {
    return {in_v.begin() + static_cast<std::ptrdiff_t>(in_from),
            in_v.begin() + static_cast<std::ptrdiff_t>(in_from + in_count)};
  }
  // Takes a copy, so the caller's order stays intact; comparing sorted copies leaves the order
  // within a grade open.
  static std::vector<int32_t> sorted(std::vector<int32_t> in_v) {
    std::sort(in_v.begin(), in_v.end());
    return in_v;
  }
  platform::listener_handle signals_;
  int signal_count_ = 0;
};

TEST_F(pick_window, draw_signals_once_one_second_after_the_last_call_and_never_after_dispose) {
  {
    auto w = make_equipment(0);
    ASSERT_TRUE(w->ani_pick());
    // 990 ms and then 20 ms bracket the 1.0 s mark by 10 ms on each side; the 1500 ms after them
    // end at 2.51 s, just past the full return.
    run(990);
    EXPECT_EQ(signal_count_, 0) << "never earlier than 1.0 s";
    EXPECT_LT(w->alpha(), 0.1);
    run(20);
    EXPECT_EQ(signal_count_, 1);
    EXPECT_FALSE(w->visible()) << "invisible while the caller draws";
    run(1500);
    EXPECT_EQ(signal_count_, 1) << "exactly once";
    EXPECT_TRUE(w->visible());
    EXPECT_FLOAT_EQ(w->alpha(), 1) << "fully back 2.5 s after the call";
    EXPECT_DOUBLE_EQ(w->brightness(), 0);
    w->dispose();
  }
  {
    signal_count_ = 0;
    auto w = make_equipment(1);
    ASSERT_TRUE(w->ani_pick());
    run(700);
    ASSERT_TRUE(w->ani_pick());
    // The first call's signal would have come at 1.0 s, inside this stretch from 0.7 s to 1.69 s,
    // so a zero count shows that it was dropped. The next 20 ms reach 1.71 s, past the second
    // call's mark.
    run(990);
    EXPECT_EQ(signal_count_, 0) << "the second call restarts the sequence";
    run(20);
    EXPECT_EQ(signal_count_, 1) << "one signal, at 1.7 s";
    run(3000);
    EXPECT_EQ(signal_count_, 1);
    w->dispose();
  }
  {
    signal_count_ = 0;
    auto w = make_equipment(2);
    ASSERT_TRUE(w->ani_pick());
    run(900);
    w->dispose();
    run(3000);
    EXPECT_EQ(signal_count_, 0) << "disposed at 0.9 s: no signal";
    EXPECT_FALSE(w->ani_pick()) << "no decoration left: the caller draws at once";
  }
}

TEST_F(pick_window, equipment_window_shows_every_set_item_before_the_grade_a_items_and_takes_one_set_info) {
  test_support::install_equipment_fake(std::make_shared<pool>());
  const std::vector<int32_t> set_items = {11, 12};
  const std::vector<int32_t> a_items = {21, 22, 23};
  auto w = make_equipment(0);
  const auto shown = w->obj_index_vec();
  // Fatal on a mismatch, since the slices below index by these sizes.
  ASSERT_EQ(shown.size(), set_items.size() + a_items.size());
  EXPECT_EQ(sorted(slice(shown, 0, set_items.size())), sorted(set_items));
  EXPECT_EQ(sorted(slice(shown, set_items.size(), a_items.size())), sorted(a_items));
  EXPECT_EQ(w->current_list_index(), 0);

  // Type 1 has no candidates in this pool, so a second set_info that took effect would show up as
  // a changed list.
  EXPECT_FALSE(w->set_info(1)) << "taken once";
  EXPECT_EQ(w->obj_index_vec(), shown);

  // Each candidate: 2 s in, 1 s shown, 2 s out; then the next one.
  run(2500);
  // 2.5 s is the middle of the fully shown second, which runs from 2 s to 3 s.
  EXPECT_FLOAT_EQ(w->equipment_ani()->alpha(), 1);
  // Brings the clock to 5.01 s, just past one whole cycle of 2 + 1 + 2 s.
  run(2510);
  EXPECT_EQ(w->current_list_index(), 1);

  // A draw comes back with the candidate after the one shown, and without sparkles.
  ASSERT_TRUE(w->ani_pick());
  run(1600);
  // Only 6.61 s have passed in all, short of the idle cycle's next change at 10 s, so the step
  // from 1 to 2 comes from the draw.
  EXPECT_EQ(w->current_list_index(), 2);
  if (w->particle()) {
    EXPECT_FALSE(w->particle()->is_playing());
  }
  w->dispose();
  EXPECT_TRUE(w->obj_index_vec().empty());
  EXPECT_EQ(w->current_list_index(), -1);

  // An empty pool still makes a window that plays and signals.
  signal_count_ = 0;
  // The counter is zeroed first because the draw above has already signalled on it.
  auto empty = make_equipment(1);
  EXPECT_TRUE(empty->obj_index_vec().empty());
  ASSERT_TRUE(empty->ani_pick());
  run(1100);
  EXPECT_EQ(signal_count_, 1);
  empty->dispose();
}

TEST_F(pick_window, pet_window_cycles_high_stars_first_and_refuses_bad_ranges) {
  auto& picks = logic::services::pet_picks();
  // The expected lists are read from the service, so the test holds for whatever pets the data
  // has. Only the five-star list must be non-empty; an empty four-star list would just make the
  // second slice empty.
  const auto five = picks.get_pick_enable_index_vec(5);
  const auto four = picks.get_pick_enable_index_vec(4);
  ASSERT_FALSE(five.empty());
  auto w = pet_window::create(nullptr, nullptr);
  stage_->add_child(w);
  // The arguments are the lowest star and then the highest, so 4, 5 is a valid range and 3, 2 is
  // not.
  EXPECT_FALSE(w->set_info(3, 2)) << "highest below lowest";
  EXPECT_FALSE(w->set_info(0, 2)) << "lowest below 1";
  EXPECT_FALSE(w->did_set_info());
  ASSERT_TRUE(w->set_info(4, 5)) << "a refused call leaves the window open to a valid one";
  const auto shown = w->obj_index_vec();
  ASSERT_EQ(shown.size(), five.size() + four.size());
  EXPECT_EQ(sorted(slice(shown, 0, five.size())), sorted(five));
  EXPECT_EQ(sorted(slice(shown, five.size(), four.size())), sorted(four));
  // The first candidate is on display as soon as set_info returns, before the clock has moved.
  EXPECT_EQ(w->pet_ani()->pet_index(), shown[0]);
  EXPECT_EQ(w->star_count(), 0) << "no star row without its textures";
  w->dispose();
}

TEST_F(pick_window, the_equipment_screens_get_a_configured_window_from_the_shop) {
  // The service returns a general pointer, so the cast checks that type 2 gives the equipment
  // window; set_info has already run by then, and the caller must not repeat it.
  auto made = logic::services::shop().make_pick_window(2);
  auto w = std::dynamic_pointer_cast<equipment_window>(made);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->did_set_info());
  // Only the leading grade 4 group is compared, its length taken from the same draws that filled
  // the window.
  EXPECT_EQ(
      sorted(slice(w->obj_index_vec(), 0, ::vesk::contents::equipment::api::draws().get_pick_enable_vec(2, 4).size())),
      sorted(::vesk::contents::equipment::api::draws().get_pick_enable_vec(2, 4)));
  w->dispose();
}

}  // namespace
}  // namespace vesk::popups_test

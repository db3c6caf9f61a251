// The recycling lists: pool ring, region check and result codes, with a small row kind.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/display/quad.h"
#include "support/ui_fixture.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listv.h"
#include "ui/gpu/list/listvh.h"
#include "ui/util/gpu/util.h"

using namespace vesk;
using ui::gpu::list::list;
using ui::gpu::list::list_item;

namespace {

// A minimal row of fixed size that remembers which entry it was given, so a test can compare the
// entry a row holds with the sprite it currently occupies.
class row : public list_item {
 public:
  using list_item::list_item;
  double width() const override { return 100; }
  // The 50-pixel step behind the offsets below. The drawn quad is only 48 high, which leaves a
  // 2-pixel gap between rows.
  double height() const override { return 50; }
  bool set_info(const std::any& in_data) override {
    // The entry must hold exactly an int; any other type makes any_cast throw std::bad_any_cast.
    index_ = std::any_cast<int>(in_data);
    return true;
  }
  bool refresh() override {
    ++refreshes_;
    return true;
  }
  int index_ = -1;
  int refreshes_ = 0;

 protected:
  // The colour is derived from index_, so the entry has to be set before this runs for rows to
  // differ: entry 2 gives 0x4080D0.
  void init() override { layer_->add_child(platform::quad::create(100, 48, 0x4080C0 + index_ * 8)); }
};

// Adds to either list kind a make that takes just a count, and rows of the class above.
template <class L>
class test_list : public L {
 public:
  using L::L;
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override {
    std::vector<std::any> entries;
    // Each entry's value equals its position, which is what lets expect_ring compare index_ with
    // i.
    for (int i = 0; i < std::any_cast<int>(in_data); ++i) entries.emplace_back(i);
    return this->fill(in_atlas, entries);
  }

 protected:
  std::shared_ptr<list_item> make_item(const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    // Only row objects are made here, so the unchecked static_pointer_cast<row> calls in the tests
    // are valid.
    return std::make_shared<row>(in_atlas, this);
  }
};

class list_test : public ui_test::ui_fixture {
 protected:
  std::shared_ptr<test_list<ui::gpu::list::listv>> make_v(unsigned in_pool, double in_w = 100, double in_h = 200) {
    holder_ = ui::common::list_obj::create();
    stage_->add_child(holder_);
    auto viewport = ui::util::gpu::util::make_list_bg(holder_.get(), 0, 0, in_w, in_h);
    // The list gets a raw pointer to the holder, so holder_ keeps it alive; a second make_v call
    // would replace it.
    return std::make_shared<test_list<ui::gpu::list::listv>>(holder_.get(), viewport, in_pool);
  }

  // The pool shows consecutive rows from the top index, in ring order, one step apart.
  template <class L>
  void expect_ring(L& in_list, int in_columns = 1) {
    const int count = static_cast<int>(in_list.item_sprite_count());
    // Maps each sprite in use to its entry. A failed emplace means two rows claim the same sprite.
    std::map<platform::display_object*, int> shown;
    for (int i = 0; i < static_cast<int>(in_list.item_count()); ++i) {
      auto item = std::static_pointer_cast<row>(in_list.get_item(i));
      if (!item->sprite()) continue;
      EXPECT_TRUE(shown.emplace(item->sprite(), item->index_).second) << "two rows in one sprite";
      EXPECT_EQ(item->index_, i);
    }
    const int rows_shown =
        std::min<int>(count, static_cast<int>(in_list.info_index()) - in_list.current_top_item_index());
    for (int k = 0; k < rows_shown; ++k) {
      // The modulo wraps around the pool: with 5 sprites and the top at sprite 3, k = 2 reads
      // sprite 0.
      auto s = in_list.get_item_sprite((in_list.current_top_item_sprite_index() + k) % count);
      ASSERT_TRUE(shown.count(s.get())) << k;
      const int idx = shown[s.get()];
      EXPECT_EQ(idx, in_list.current_top_item_index() + k);
      EXPECT_FLOAT_EQ(s->y(), static_cast<float>((idx / in_columns) * 50)) << idx;
    }
  }

  std::shared_ptr<ui::common::list_obj> holder_;
};

TEST_F(list_test, empty_and_short_lists_pin_at_zero) {
  auto l = make_v(5);
  EXPECT_EQ(l->move(0, -10), list::RESULT_END);
  EXPECT_EQ(l->offset(), 0);
  EXPECT_FALSE(l->refresh());
  EXPECT_EQ(l->last_item_index(), -1);

  l->make(nullptr, std::any(2));
  // Two rows take 100 of the 200 pixels, so the far limit is held at 0 instead of becoming
  // positive.
  EXPECT_EQ(l->current_btm(), 0);
  EXPECT_EQ(l->move(0, -30), list::RESULT_END);
  EXPECT_EQ(l->move(0, 30), list::RESULT_END);
  EXPECT_EQ(l->offset(), 0);
}

TEST_F(list_test, pool_ring_recycles_rows_and_pins_at_both_ends) {
  auto l = make_v(5);
  std::vector<ui::gpu::list::list_add_item_info> btm_events;
  l->hold(vesk::platform::listen(*l, list::EVENT_ADD_BTM_ITEM_AFTER_MOVE, [&](const platform::common_event& in_e) {
    btm_events.push_back(*in_e.get<ui::gpu::list::list_add_item_info>());
  }));
  l->make(nullptr, std::any(20));
  EXPECT_EQ(l->item_count(), 20u);
  EXPECT_EQ(l->item_sprite_count(), 5u) << "the pool never grows past its size";
  EXPECT_EQ(l->info_index(), 20u);
  // The limit is measured on the pooled rows, not on all 20 entries: 200 - 5 * 50 = -50.
  EXPECT_EQ(l->current_btm(), -50);
  expect_ring(*l);

  // Going to -60 passes the limit of -50 by 10 pixels, enough to bring in exactly one row.
  EXPECT_EQ(l->move(0, -60), list::RESULT_MOVED);
  EXPECT_EQ(l->current_top_item_index(), 1);
  EXPECT_EQ(l->current_top_item_sprite_index(), 1);
  expect_ring(*l);
  ASSERT_EQ(btm_events.size(), 1u);
  EXPECT_EQ(btm_events[0].current_top_index, 1);
  EXPECT_EQ(btm_events[0].item_size, 20);

  // One long move recycles as many rows as it needs, then pins at the last row.
  EXPECT_EQ(l->move(0, -2000), list::RESULT_END_AFTER_MOVE);
  EXPECT_EQ(l->current_top_item_index(), 15);
  // The true end counts every entry: 200 - 20 * 50 = -800, with the last five rows (15 to 19) in
  // the pool.
  EXPECT_EQ(l->offset(), -800);
  expect_ring(*l);
  EXPECT_EQ(l->move(0, -10), list::RESULT_END) << "at the end with nothing to recycle";
  EXPECT_EQ(l->offset(), -800);

  EXPECT_EQ(l->move(0, 5000), list::RESULT_END_AFTER_MOVE);
  EXPECT_EQ(l->offset(), 0);
  EXPECT_EQ(l->current_top_item_index(), 0);
  expect_ring(*l);
}

TEST_F(list_test, refill_reuses_rows_and_a_shorter_fill_stops_at_its_last_entry) {
  auto l = make_v(5);
  l->make(nullptr, std::any(20));
  auto first = l->get_item(0);
  // Scrolls away first, so the zero offset checked after the refill proves that filling resets the
  // position.
  l->move(0, -300);
  l->make(nullptr, std::any(3));
  EXPECT_EQ(l->get_item(0), first) << "row objects survive a refill";
  // item_count counts the row objects kept, while info_index counts the entries of the latest
  // fill.
  EXPECT_EQ(l->item_count(), 20u);
  EXPECT_EQ(l->info_index(), 3u);
  EXPECT_EQ(l->visible_item_sprite_count(), 3);
  EXPECT_EQ(l->offset(), 0);
  EXPECT_EQ(l->move(0, -100), list::RESULT_END);
  l->make(nullptr, std::any(25));
  EXPECT_EQ(l->item_count(), 25u) << "new rows only for the extra entries";
  EXPECT_EQ(l->item_sprite_count(), 5u);
}

TEST_F(list_test, grid_with_a_partial_last_row_scrolls_down_and_back_without_gaps) {
  holder_ = ui::common::list_obj::create();
  stage_->add_child(holder_);
  auto viewport = ui::util::gpu::util::make_list_bg(holder_.get(), 0, 0, 300, 100);
  auto g = std::make_shared<test_list<ui::gpu::list::listvh>>(holder_.get(), viewport, 3, 2);
  g->make(nullptr, std::any(10));  // rows of 3, 3, 3 and 1
  EXPECT_EQ(g->item_sprite_count(), 6u);
  EXPECT_EQ(g->current_btm(), 0) << "two grid rows fill the viewport exactly";
  // Scrolled past the pool, the grid recycles a row at a time.
  g->make(nullptr, std::any(10));
  // Ten entries make four grid rows, 200 pixels in a viewport of 100, so 200 pixels of movement
  // runs into the end.
  for (int i = 0; i < 10; ++i) g->move(0, -20);
  // The top index must stay a multiple of the three columns, or entries would change column while
  // scrolling.
  EXPECT_EQ(g->current_top_item_index() % 3, 0);
  std::set<int> seen;
  for (int i = 0; i < 10; ++i) {
    auto item = std::static_pointer_cast<row>(g->get_item(i));
    if (item->sprite()) {
      EXPECT_TRUE(seen.insert(item->index_).second);
    }
  }
  // Moves back 400 pixels, more than was scrolled, so the list has to stop at 0 by itself.
  for (int i = 0; i < 20; ++i) g->move(0, 20);
  EXPECT_EQ(g->offset(), 0);
  EXPECT_EQ(g->current_top_item_index(), 0);
  for (int i = 0; i < 6; ++i) {
    auto item = std::static_pointer_cast<row>(g->get_item(i));
    ASSERT_TRUE(item->sprite()) << i;
    // Entry 4, for example, belongs at x = (4 % 3) * 100 = 100 and y = (4 / 3) * 50 = 50.
    EXPECT_FLOAT_EQ(item->sprite()->x(), static_cast<float>((i % 3) * 100));
    EXPECT_FLOAT_EQ(item->sprite()->y(), static_cast<float>((i / 3) * 50));
  }
}

TEST_F(list_test, list_obj_draws_its_list_and_a_cleared_list_is_finished) {
  auto l = make_v(5);
  ASSERT_TRUE(holder_->set_list(l));
  EXPECT_FALSE(holder_->add_event()) << "needs its decorator";
  holder_->make_list(nullptr, std::any(8));
  EXPECT_TRUE(save(*holder_, "list_v.png"));
  // Four rows of 100 x 48 fit the viewport, about 19200 pixels, so the threshold leaves a wide
  // margin.
  EXPECT_GT(ui_test::drawn_pixels(*holder_), 5000);
  EXPECT_TRUE(holder_->enable_click_list());
  ui::util::gpu::util::clear_sprite(holder_);
  EXPECT_FALSE(holder_->make_list(nullptr, std::any(8))) << "a cleared list is finished";
}

}  // namespace

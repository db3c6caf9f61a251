// The ring pet choice popups: the grid a choice card lists (a pool's unique kinds in pool
// order, empty for a card type outside 0 to 5, the card type written on every show), the
// card popup it opens, and the confirmed choice announced once while both popups close.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/ring_pet/choice/list/item.h"
#include "contents/equipment/ui/ring_pet/choice/list/list.h"
#include "contents/equipment/ui/ring_pet/choice/ring_pet_card_choice.h"
#include "contents/equipment/ui/ring_pet/choice/ring_pet_choice.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "contents/ring_pet_screens_fixture.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "ui/gpu/list/list.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::choice::ring_pet_card_choice;
using contents::equipment::ui::ring_pet::choice::ring_pet_choice;
namespace grid = contents::equipment::ui::ring_pet::choice::list;

// Follows a choice from the card type to the event that announces it. The card type selects a
// pool, the grid lists that pool's unique kinds, a cell opens the card popup for one kind, and the
// card's pick button raises a question before anything is sent. The card type is also written to
// the shared ring pet manager, which keeps it between shows. The expected grid is worked out
// separately in pool_uniques from the pool's pets and the ring pet table, and then compared with
// what the list itself returns.
class ring_pet_choice_popups_test : public ring_pet_screens_fixture {
 protected:
  static int32_t temp_card_type() { return rp::ring_pet_manager::getInstance().temp_pick_card_type; }
  // The unique kinds bound to the pool's pets, in the pool's order.
  static std::vector<int32_t> pool_uniques(int in_composition) {
    std::vector<int32_t> out;
    // A composition without a pool gives null, which is treated as an empty list.
    const auto pets = rp::ring_pet_manager::get_pet_composition_index_vec(in_composition);
    if (!pets) return out;
    for (int32_t pet : *pets) {
      const auto r = rp::data::local_data::getInstance().get_data_using_pet_index(pet);
      // A pet counts only if the record found is really bound to it and has grade 1. Other pets
      // are skipped, so the result can be shorter than the pool but keeps its order.
      if (r && r->pet_index() == pet && r->grade() == 1) out.push_back(r->index());
    }
    return out;
  }
  // The manager may still hand out a question box that is no longer on screen, so finding one is
  // not enough. The result is null unless the box is shown at this moment.
  std::shared_ptr<ui::popups::common_confirm::common_confirm> confirm_box() {
    auto w = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    return w && popups().is_show(popup_enums::POPUP_COMMON_CONFIRM) ? w : nullptr;
  }
  // The cast is unchecked, so callers first make sure that the grid has an entry at in_i.
  static std::shared_ptr<grid::item> cell(const std::shared_ptr<ring_pet_choice>& in_w, unsigned in_i) {
    return std::static_pointer_cast<grid::item>(in_w->grid()->get_item(in_i));
  }
};

TEST_F(ring_pet_choice_popups_test, each_card_type_lists_the_unique_kinds_of_its_pool_in_pool_order) {
  int full_pool = -1;
  for (int card = 0; card < 6; ++card) {
    const auto want = pool_uniques(card);
    EXPECT_FALSE(want.empty()) << card;
    EXPECT_EQ(grid::list::entries(card), want) << card;
    // Remembers the first pool with ten unique kinds, because the row layout below needs exactly
    // that many cells. The ASSERT after the loop stops the test if there is none.
    if (want.size() == 10 && full_pool < 0) full_pool = card;
  }
  // Covers both ends: -1 lies just below the valid range and 6 just above it, with 12 further out.
  for (int card : {-1, 6, 12}) EXPECT_TRUE(grid::list::entries(card).empty()) << card;

  // A pool whose ten pets all have a unique kind fills rows of 4, 4 and 2.
  ASSERT_GE(full_pool, 0);
  auto w = open<ring_pet_choice>(popup_enums::POPUP_RING_PET_CHOICE, std::any(full_pool));
  ASSERT_TRUE(w && w->grid());
  EXPECT_EQ(temp_card_type(), full_pool);
  ASSERT_EQ(w->grid()->info_index(), 10u);
  std::vector<float> row_y;
  for (unsigned i = 0; i < 10; ++i) {
    auto c = cell(w, i);
    ASSERT_TRUE(c && c->btn_pic()) << i;
    EXPECT_EQ(c->ring_pet_index(), pool_uniques(full_pool)[i]) << i;
    const auto record = rp::ring_pet_manager::getInstance().get_data(c->ring_pet_index());
    EXPECT_EQ(c->txt_name()->text(), record->name());
    EXPECT_EQ(c->txt_name()->color(), rp::ring_pet_manager::getInstance().get_grade_color(1));
    // Measured in stage coordinates, so the heights can be compared even though the buttons sit in
    // different cells.
    row_y.push_back(c->btn_pic()->get_bounds(stage_.get()).y);
  }
  // Cells 0 to 3 share the first row, 4 to 7 the second, and 8 and 9 the third. The two later
  // checks make sure that each row lies below the one before.
  for (unsigned i : {1u, 2u, 3u}) EXPECT_FLOAT_EQ(row_y[i], row_y[0]) << i;
  for (unsigned i : {5u, 6u, 7u}) EXPECT_FLOAT_EQ(row_y[i], row_y[4]) << i;
  EXPECT_FLOAT_EQ(row_y[9], row_y[8]);
  EXPECT_GT(row_y[4], row_y[0]);
  EXPECT_GT(row_y[8], row_y[4]);
  EXPECT_TRUE(capture("ring_pet_choice_116.png"));
  ASSERT_TRUE(w->img_bg() && w->btn_close());
  EXPECT_TRUE(vesk::test::lies_within(*w->btn_close(), *w->img_bg())) << "the close button inside the frame";
}

TEST_F(ring_pet_choice_popups_test, every_show_writes_its_card_type_even_for_an_empty_grid) {
  struct step {
    std::any arg;
    int32_t stored;
    bool listed;
  };
  // The order matters. The third step passes no card type and must keep the 4 written by the
  // second. The last passes 7, which lies outside 0 to 5 and lists nothing but is still stored.
  const std::vector<step> steps = {
      {std::any(2), 2, true}, {std::any(4), 4, true}, {std::any(), 4, true}, {std::any(7), 7, false}};
  for (const auto& s : steps) {
    auto w = open<ring_pet_choice>(popup_enums::POPUP_RING_PET_CHOICE, s.arg);
    ASSERT_TRUE(w && popups().is_show(popup_enums::POPUP_RING_PET_CHOICE)) << s.stored;
    EXPECT_EQ(w->card_type(), s.stored);
    EXPECT_EQ(temp_card_type(), s.stored);
    // An empty grid does not close the popup, as the ASSERT above has already found it on screen.
    EXPECT_EQ(w->grid()->info_index() > 0, s.listed) << s.stored;
  }
}

TEST_F(ring_pet_choice_popups_test, a_cell_opens_the_card_whose_close_button_keeps_the_grid) {
  auto w = open<ring_pet_choice>(popup_enums::POPUP_RING_PET_CHOICE, std::any(0));
  // The test taps cell 1, so the grid needs at least two entries.
  ASSERT_TRUE(w && w->grid()->info_index() > 1);
  auto c = cell(w, 1);
  tap(*c->btn_pic());
  run(700);
  auto card =
      std::dynamic_pointer_cast<ring_pet_card_choice>(popups().get_popup(popup_enums::POPUP_RING_PET_CARD_CHOICE));
  ASSERT_TRUE(card && popups().is_show(popup_enums::POPUP_RING_PET_CARD_CHOICE));
  EXPECT_EQ(card->ring_pet_index(), c->ring_pet_index());
  EXPECT_EQ(card->view()->txt_name()->text().find(
                rp::ring_pet_manager::getInstance().get_data(c->ring_pet_index())->name()) != std::string::npos,
            true);
  // Either form is accepted: no description field at all, or one that is not visible.
  EXPECT_TRUE(!card->view()->txt_desc() || !card->view()->txt_desc()->visible()) << "no description lines";
  ASSERT_TRUE(card->btn_pick());
  EXPECT_TRUE(capture("ring_pet_card_choice_117.png"));
  tap(*card->btn_close());
  run(700);
  EXPECT_TRUE(gone(card));
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RING_PET_CHOICE));
  // The grid behind the card must still hold all the entries of card type 0 once the card is
  // closed.
  EXPECT_EQ(w->grid()->info_index(), grid::list::entries(0).size());
}

TEST_F(ring_pet_choice_popups_test, a_confirmed_choice_is_announced_once_and_closes_both_popups) {
  std::vector<int> seen;
  auto listener =
      platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_RING_PET_CHOICE,
                       [&seen](const platform::common_event& in_event) {
                         // A null result is passed over, so an event without a readable index adds
                         // nothing to the list and the final comparison would fail.
                         if (const int* index = common_lib::event::event_data_as<int>(in_event)) seen.push_back(*index);
                       });
  const int kind = grid::list::entries(3).front();
  // The grid popup is opened first because a confirmed choice has to close it together with the
  // card.
  open<ring_pet_choice>(popup_enums::POPUP_RING_PET_CHOICE, std::any(3));
  auto w = open<ring_pet_card_choice>(popup_enums::POPUP_RING_PET_CARD_CHOICE, std::any(kind));
  ASSERT_TRUE(w && w->btn_pick());
  // Cancelling the question sends nothing and the pick button asks again.
  tap(*w->btn_pick()->btn());
  run(700);
  auto ask = confirm_box();
  ASSERT_TRUE(ask);
  // The question has to name the chosen kind, so the player can see what is about to be picked.
  EXPECT_NE(ask->txt_desc()->text().find(rp::ring_pet_manager::getInstance().get_data(kind)->name()),
            std::string::npos);
  tap(*ask->btn_close());
  run(700);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RING_PET_CARD_CHOICE));
  tap(*w->btn_pick()->btn());
  run(700);
  // The box is fetched again because the earlier one was closed by the cancel.
  ask = confirm_box();
  ASSERT_TRUE(ask && ask->btn_action());
  tap(*ask->btn_action()->btn());
  // Confirms a second time before any time has passed, while the popups may still be closing. The
  // list must nevertheless hold the kind exactly once.
  w->confirm();
  run(700);
  EXPECT_EQ(seen, std::vector<int>{kind});
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_CARD_CHOICE));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_CHOICE));
}

TEST_F(ring_pet_choice_popups_test, an_index_without_a_record_opens_an_empty_card_that_asks_nothing) {
  // No record belongs to 9999, so the card has nothing to offer. The popup and its pick button
  // still exist, but a tap must not raise the question.
  auto w = open<ring_pet_card_choice>(popup_enums::POPUP_RING_PET_CARD_CHOICE, std::any(int32_t{9999}));
  ASSERT_TRUE(w && popups().is_show(popup_enums::POPUP_RING_PET_CARD_CHOICE));
  ASSERT_TRUE(w->btn_pick());
  tap(*w->btn_pick()->btn());
  run(700);
  EXPECT_FALSE(confirm_box());
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test

// The sniper ring choice popup: the pets it lists, the selection that tells the right
// pane which ring to show, the sort control that keeps the order, and the buy button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/equipment_ring_sniper_choice.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/item.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/list.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/pet_select.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/view/equipment_view.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/collection_fixture.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::equipment_ring_sniper_choice::equipment_ring_sniper_choice;
namespace select = contents::equipment::ui::equipment_ring_sniper_choice::select;
namespace eq = contents::equipment::logic;
using kinds = common_lib::popup::popup_enums;
using texts = ui::popups::popups_util;

// The tests drive the popup from the outside: they open it through the fixture, reach its grid
// through pane_select and its right pane through pane_view, then tap or select and read back what
// changed. Two numberings meet here: a cell knows its pet index, while the choice event and the
// right pane carry an equipment index. Pet 0 in the first cell stands for ring 209, and pet 64 in
// the cell at position 54 for ring 263. A pane with no choice yet reports -1.
class sniper_test : public collection_fixture {
 public:
  std::shared_ptr<equipment_ring_sniper_choice> open_popup() {
    return open<equipment_ring_sniper_choice>(kinds::POPUP_EQUIPMENT_RING_SNIPER_CHOICE);
  }
  // The cast is unchecked and the result is used at once by the callers, so the position must lie
  // inside the grid, from 0 to item_count() - 1.
  static std::shared_ptr<select::item> cell(const equipment_ring_sniper_choice& in_w, int in_position) {
    return std::static_pointer_cast<select::item>(in_w.pane_select()->grid()->get_item(in_position));
  }
  // Reads the pets by grid position, so the result holds the order on screen and two calls can be
  // compared to see whether a sort moved anything.
  static std::vector<int> pets(const equipment_ring_sniper_choice& in_w) {
    std::vector<int> out;
    auto grid = in_w.pane_select()->grid();
    for (std::size_t i = 0; i < grid->item_count(); ++i) out.push_back(cell(in_w, static_cast<int>(i))->pet_index());
    return out;
  }
  bool confirm_open() const { return is_open(kinds::POPUP_COMMON_CONFIRM); }
};

// The expected list is written as runs with gaps, since some pets have no entry: 16 pets, then 3,
// 9, 9, 7, 2, 5 and 4, which add up to 55. The comparison is of whole vectors, so a pet out of
// order fails as much as a lost or added one.
TEST_F(sniper_test, lists_the_pets_that_have_a_sniper_ring_in_pet_table_order) {
  auto w = open_popup();
  ASSERT_TRUE(w && w->pane_select()->grid());
  std::vector<int> expected;
  for (int p = 0; p <= 15; ++p) expected.push_back(p);
  for (int p : {17, 18, 21}) expected.push_back(p);
  for (int p = 23; p <= 31; ++p) expected.push_back(p);
  for (int p = 33; p <= 41; ++p) expected.push_back(p);
  for (int p = 43; p <= 49; ++p) expected.push_back(p);
  for (int p : {52, 53}) expected.push_back(p);
  for (int p = 55; p <= 59; ++p) expected.push_back(p);
  for (int p = 61; p <= 64; ++p) expected.push_back(p);
  // Checks the hand-written list itself before it is used, so a slip in a range is not mistaken
  // for a fault of the popup.
  ASSERT_EQ(expected.size(), 55u);
  EXPECT_EQ(pets(*w), expected);
  // Nothing is selected on opening: the pane holds -1 and hides its description, though the price
  // is already shown.
  EXPECT_EQ(w->pane_view()->equipment_index(), -1);
  // The price beside the blood tear icon on the buy button.
  ASSERT_TRUE(w->pane_view()->btn_buy());
  EXPECT_EQ(w->pane_view()->btn_buy()->txt_price()->text(), "2,000");
  ASSERT_TRUE(w->pane_view()->btn_buy()->img_icon() && w->pane_view()->btn_buy()->img_icon()->get_texture());
  EXPECT_TRUE(w->pane_view()->btn_buy()->img_icon()->visible());
  EXPECT_FALSE(w->pane_view()->txt_desc()->visible());
}

TEST_F(sniper_test, selecting_a_pet_shows_its_ring_and_the_selection_survives_a_sort) {
  auto w = open_popup();
  ASSERT_TRUE(w);
  // The counter has to exist before the first tap, or the event of that tap would go uncounted.
  event_counter choices(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_TOUCH_FOR_CHOICE);
  auto first = cell(*w, 0);
  tap(*first->btn_pic());
  EXPECT_EQ(choices.count, 1);
  EXPECT_EQ(choices.last, 209);
  EXPECT_EQ(w->pane_view()->equipment_index(), 209);
  EXPECT_EQ(w->pane_view()->card()->pic()->equipment_index(), 209);
  EXPECT_TRUE(w->pane_view()->txt_desc()->visible());
  EXPECT_NE(w->pane_view()->txt_desc()->text().find(obj::pet::logic::pet_manager::getInstance().str_name(0)),
            std::string::npos);
  EXPECT_EQ(first->txt_name()->color(), select::item::COLOR_SELECTED);
  tap(*first->btn_pic());
  EXPECT_EQ(choices.count, 1) << "the selected pet again sends nothing";
  auto last = cell(*w, 54);
  ASSERT_EQ(last->pet_index(), 64);
  // Selects through the grid without a tap, and the choice event still goes out with the new ring.
  ASSERT_TRUE(w->pane_select()->grid()->select(last.get()));
  EXPECT_EQ(choices.last, 263);
  EXPECT_EQ(first->txt_name()->color(), select::item::COLOR_NORMAL);
  // A copy taken before the sort control is reset, to compare the grid with afterwards.
  const auto order = pets(*w);
  w->pane_select()->align()->reset(true, 0, 1);
  EXPECT_EQ(pets(*w), order);
  // The cells are fetched again by position instead of reusing first and last, so the check holds
  // even if the grid has made new items.
  EXPECT_TRUE(cell(*w, 54)->is_selected());
  EXPECT_FALSE(cell(*w, 0)->is_selected());
  EXPECT_EQ(w->pane_view()->equipment_index(), 263);
  EXPECT_TRUE(capture("equipment_ring_sniper_choice_133.png"));
}

TEST_F(sniper_test, buying_asks_first_and_leaves_the_popup_open_whatever_the_answer) {
  auto w = open_popup();
  ASSERT_TRUE(w);
  // With the pane still at -1 the click returns false. The run after it gives a confirmation time
  // to appear, so its absence means something.
  EXPECT_FALSE(w->pane_view()->click_buy()) << "no ring chosen yet";
  run(700);
  EXPECT_FALSE(confirm_open());
  tap(*cell(*w, 0)->btn_pic());
  tap(*w->pane_view()->btn_buy()->btn()->btn());
  run(700);
  auto ask =
      std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(registered(kinds::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(ask && confirm_open());
  tap(*ask->btn_action()->btn());
  run(700);
  // Offline the purchase is refused before anything is paid or added.
  EXPECT_EQ(eq::info::equipment_info_manager::getInstance().get_info_using_equipment_index(209), nullptr);
  EXPECT_TRUE(is_open(kinds::POPUP_EQUIPMENT_RING_SNIPER_CHOICE));
  // The choice is kept after the refusal, so the pane still shows ring 209.
  EXPECT_EQ(w->pane_view()->equipment_index(), 209);
}

// The balance's tap opens the blood tears' detail through the window's join.
TEST_F(sniper_test, the_blood_tear_balance_follows_the_wallet_and_a_tap_opens_its_detail) {
  auto w = open_popup();
  ASSERT_TRUE(w && w->pane_view()->blood_tear());
  auto balance = w->pane_view()->blood_tear();
  // The wallet changes after the popup is open, so the label can match only if it follows the
  // change; the expected text is built from the whole balance, not from the 1500 added.
  ASSERT_TRUE(logic::user::user_data::getInstance().blood_tear_add(1500, "test"));
  EXPECT_EQ(balance->txt_count()->text(),
            texts::thousands(static_cast<long long>(logic::user::user_data::getInstance().blood_tear())));
  ASSERT_TRUE(balance->img_bg());
  tap(*balance->img_bg());
  run(700);
  EXPECT_TRUE(is_open(kinds::POPUP_BLOOD_TEAR_DETAIL));
  EXPECT_TRUE(is_open(kinds::POPUP_EQUIPMENT_RING_SNIPER_CHOICE));
  // Taken from the window before everything is hidden, to build the lone pane from the same atlas.
  const auto atlas = w->atlas();
  ui::popup::gpu::popup_manager::getInstance().hide_all();
  run(700);

  // The same pane in no window: the tap opens nothing.
  const auto pane = contents::equipment::ui::equipment_ring_sniper_choice::view::equipment_view::create(atlas);
  stage_->add_child(pane);
  ASSERT_TRUE(pane->blood_tear() && pane->blood_tear()->img_bg());
  tap(*pane->blood_tear()->img_bg());
  run(700);
  // The pane and its balance are the same as before, so the detail seen earlier came from what the
  // window adds around them.
  EXPECT_FALSE(is_open(kinds::POPUP_BLOOD_TEAR_DETAIL));
  stage_->remove_child(pane.get(), true);
}

TEST_F(sniper_test, the_close_button_of_the_right_pane_closes_the_popup) {
  auto w = open_popup();
  ASSERT_TRUE(w);
  // The button belongs to the right pane, yet its tap has to close the whole window, which is gone
  // once the closing time has run.
  tap(*w->pane_view()->btn_close());
  run(700);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_RING_SNIPER_CHOICE));
}

}  // namespace
}  // namespace vesk::equipment_screens_test

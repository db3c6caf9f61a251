// The option reset popup (kind 132): its item grid, the item shown when a cell is tapped,
// the texts and price of each reset type, the reset handed to the blacksmith and the
// reveal of the re-rolled part a second after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/item_actions_fixture.h"
#include "contents/equipment/ui/reset/equipment_reset.h"
#include "contents/equipment/ui/reset/select/equipment_select.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "contents/equipment/ui/reset/view/equipment_view.h"
#include "contents/equipment/ui/reset/view/obj/btn_reset.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/align_btn_equipment_type.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::equipment_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::contents::equipment_content_have;
using contents::equipment::ui::reset::equipment_reset;
using contents::equipment::ui::reset::select::list::item;
using logic::lang::lang_enum;
using obj::hero::ui::equipment_manage::detail::stat::stat_item;

// Drives the reset popup through its own controls and compares what it shows with the inventory
// indices that add returns. A test opens the popup for a reset type, reads the grid through cell
// and cells, and taps a cell to hand that item to the view pane. The reset button then raises a
// question, which confirm answers, and the request ends up in smith_->resets. Two later tests skip
// that path and call on_reset_complete directly, because they are about the delayed reveal alone.
// Waits are given to run in milliseconds, and the reveal checks depend on their running sum.
class option_reset : public item_actions_fixture {
 protected:
  // The reset type travels as an int inside a std::any, so the popup has to read it back as
  // exactly an int. The case without a type uses a plain show instead of this helper.
  std::shared_ptr<equipment_reset> open_reset(int in_type) {
    return open<equipment_reset>(popup_enums::POPUP_EQUIPMENT_RESET, std::any(in_type));
  }
  // The cast gives null when the entry is not a reset grid item, and cells dereferences the
  // result, so in_index has to name an existing cell.
  static std::shared_ptr<item> cell(const equipment_reset& in_w, int in_index) {
    return std::dynamic_pointer_cast<item>(in_w.select_pane()->grid()->get_item(in_index));
  }
  // Returns one inventory index per cell in display order. Padding cells count too and read as -1,
  // so the size is the number of cells and not the number of items.
  static std::vector<int> cells(const equipment_reset& in_w) {
    std::vector<int> out;
    auto grid = in_w.select_pane()->grid();
    for (unsigned i = 0; i < grid->entry_count(); ++i) out.push_back(cell(in_w, int(i))->inventory_index());
    return out;
  }
  // Waits for the question to appear, then presses its action button. A failed ASSERT here only
  // leaves this helper, and the calling test goes on. The closing run(0) adds no time, so a caller
  // can measure the reveal delay from the tap.
  void confirm() {
    run(700);
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(box && box->btn_action());
    tap(*box->btn_action()->btn());
    run(0);
  }
  // The texts of the ability lines as the card shows them now.
  static std::vector<std::string> ability_texts(const equipment_content_have& in_card) {
    std::vector<std::string> out;
    for (const auto& t : in_card.ability_group()->lines()) out.push_back(t->text());
    return out;
  }
  // Needs at least one row, since front() on an empty list is undefined. The reference is good
  // only while the card keeps that row.
  static const stat_item& first_row(const equipment_content_have& in_card) {
    return *in_card.stat_group()->rows().front();
  }
};

TEST_F(option_reset, each_reset_type_shows_its_texts_and_price) {
  struct row {
    int type;
    std::string desc;
    std::string title;
    std::string cost;
  };
  const std::string nl = "\n";
  const row rows[] = {
      {0,
       text(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC1) + nl + text(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC2) + nl +
           text(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC3),
       text(lang_enum::EQUIPMENT_RESET_BASIC_1), "2,500"},
      {1, text(lang_enum::EQUIPMENT_RESET_BASIC_2_DESC1) + nl + text(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC3),
       text(lang_enum::EQUIPMENT_RESET_BASIC_2), "2,000"},
      {2, text(lang_enum::EQUIPMENT_RESET_SP_DESC1) + nl + text(lang_enum::EQUIPMENT_RESET_SP_DESC2),
       text(lang_enum::EQUIPMENT_RESET_SP), "2,500"},
      {5, "", "", ""},
  };
  // Type 1 shares its last description line with type 0, which is why BASIC_1_DESC3 appears in
  // both rows. Type 5 has no texts at all: the popup still opens and stays visible, but
  // description, title and price must be empty.
  for (const auto& r : rows) {
    auto w = open_reset(r.type);
    ASSERT_TRUE(w && w->visible()) << r.type;
    EXPECT_EQ(w->select_pane()->txt_desc()->text(), r.desc) << r.type;
    EXPECT_EQ(w->view_pane()->content()->txt_title()->text(), r.title) << r.type;
    EXPECT_EQ(w->view_pane()->btn_reset()->txt_cost()->text(), r.cost) << r.type;
    // Each type starts from a closed popup, so texts left over from the previous type cannot be
    // mistaken for the new ones.
    popups().hide(popup_enums::POPUP_EQUIPMENT_RESET);
    run(700);
  }
  // Without a reset type the popup closes at once.
  popups().show(popup_enums::POPUP_EQUIPMENT_RESET);
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_RESET));
}

// The balance's tap opens the blood tears' detail through the window's join.
TEST_F(option_reset, the_blood_tear_balance_follows_the_wallet_and_a_tap_opens_its_detail) {
  auto w = open_reset(0);
  ASSERT_TRUE(w && w->view_pane()->blood_tear());
  auto balance = w->view_pane()->blood_tear();
  auto& wallet = logic::user::user_data::getInstance();
  // The balance view was fetched before this call, so its text has to follow the wallet while the
  // popup is open. The expected text is built from the wallet's total afterwards, not from 2500,
  // because the starting balance is not assumed.
  ASSERT_TRUE(wallet.blood_tear_add(2500, "test"));
  EXPECT_EQ(balance->txt_count()->text(),
            ui::popups::popups_util::thousands(static_cast<long long>(wallet.blood_tear())));
  ASSERT_TRUE(balance->img_bg());
  tap(*balance->img_bg());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_BLOOD_TEAR_DETAIL));
  // The detail opens in addition to the reset popup and does not replace it.
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_EQUIPMENT_RESET));
  // Taken while the popup is still open, because the bare pane below is built after everything has
  // been hidden.
  const auto atlas = w->atlas();
  popups().hide_all();
  run(700);

  // The same pane in no window: the tap opens nothing.
  const auto pane = contents::equipment::ui::reset::view::equipment_view::create(atlas);
  // The pane hangs directly on the stage, so its tap finds no popup window above it to pass the
  // request to.
  stage_->add_child(pane);
  ASSERT_TRUE(pane->blood_tear() && pane->blood_tear()->img_bg());
  tap(*pane->blood_tear()->img_bg());
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_BLOOD_TEAR_DETAIL));
  stage_->remove_child(pane.get(), true);
}

TEST_F(option_reset, the_grid_lists_every_item_of_the_type_by_grade_padded_to_35) {
  // The first argument is the item type and the second the grade, where 3 ranks above 0. The
  // weapons are added in the order d, a, c, so neither that order nor its reverse gives the
  // expected a, c, d.
  const int d = add(0, 0), a = add(0, 3), c = add(0, 1), shield = add(1, 3);
  for (int i : {d, a, c, shield}) ASSERT_GE(i, 0);
  // Locks the lowest weapon, which must still be listed in its normal place.
  ASSERT_TRUE(inventory().get_info_using_inventory_index(d)->toggle_lock());
  auto w = open_reset(0);
  ASSERT_TRUE(w);
  auto listed = cells(*w);
  // Three weapons are followed by 32 padding cells. The ASSERT also protects the read of the first
  // four entries below.
  ASSERT_EQ(listed.size(), 35u);
  // Weapons only, locked ones included, highest grade first.
  EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 4), (std::vector<int>{a, c, d, -1}));
  popups().hide(popup_enums::POPUP_EQUIPMENT_RESET);
  run(700);
  // 36 weapons fill 36 cells and no empty one.
  for (int i = 0; i < 33; ++i) ASSERT_GE(add(0, 0), 0);
  // The 3 earlier weapons and 33 new ones make 36, one more than the padded size, so the grid must
  // grow instead of cutting the list at 35. The shield is still owned and still left out.
  w = open_reset(0);
  listed = cells(*w);
  EXPECT_EQ(listed.size(), 36u);
  for (int index : listed) EXPECT_GE(index, 0);
}

TEST_F(option_reset, the_controls_rebuild_the_grid_for_their_type_and_order) {
  // Low and high refer to the reinforcement level set below and not to the grade: w_high has grade
  // 0 and w_low has grade 3.
  const int w_low = add(0, 3), w_high = add(0, 0), s_low = add(1, 3), s_high = add(1, 0);
  for (int i : {w_low, w_high, s_low, s_high}) ASSERT_GE(i, 0);
  inventory().get_info_using_inventory_index(w_high)->set_reinforcement_lv(9);
  inventory().get_info_using_inventory_index(s_high)->set_reinforcement_lv(5);
  auto w = open_reset(1);
  ASSERT_TRUE(w);
  auto pane = w->select_pane();
  // The sort control: reinforcement level, ascending.
  ASSERT_TRUE(pane->btn_sort()->reset(true, 0, ui::common::align_btn::align_btn_equipment::TYPE_REINFORCEMENT_LV));
  // The grid is rebuilt by the control, so the cells are read again after each change and not kept
  // from before.
  auto listed = cells(*w);
  EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 2), (std::vector<int>{w_low, w_high}));
  // The type control: shields, in the sort control's order.
  ASSERT_TRUE(pane->btn_type()->reset(true, 1, ui::common::align_btn::align_btn_equipment_type::TYPE_SHIELD));
  listed = cells(*w);
  // Level 5 comes after the untouched shield, so the ascending order set on the first control
  // still applies. The -1 behind them shows that no weapon is left in the list.
  EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 3), (std::vector<int>{s_low, s_high, -1}));
}

TEST_F(option_reset, a_tapped_item_is_shown_and_its_abilities_reset_then_revealed) {
  // A grade A weapon record with special abilities.
  const int weapon = inventory().add_item_using_data_index(47, false, false);
  ASSERT_GE(weapon, 0);
  // Without an ability line there would be nothing to hide and reveal later in the test.
  ASSERT_GT(inventory().get_info_using_inventory_index(weapon)->ability_size(), 0);
  // The listener writes to this counter by reference. It is declared before the listener handle,
  // so it is destroyed after it.
  int touches = 0;
  auto heard = platform::listen(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_TOUCH,
                                [&](const platform::common_event&) { ++touches; });
  auto w = open_reset(2);
  ASSERT_TRUE(w);
  auto view = w->view_pane();
  // The reset button does nothing before an item is chosen.
  tap(*view->btn_reset()->btn());
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  tap(*cell(*w, 0)->layer());
  EXPECT_EQ(touches, 1);
  tap(*cell(*w, 0)->layer());
  EXPECT_EQ(touches, 1) << "the selected cell again sends nothing";
  EXPECT_EQ(view->inventory_index(), weapon);
  auto content = view->content();
  // The strings are copied before the reset, so blanking the lines later does not change them and
  // they can serve as the expected texts of the reveal.
  const auto shown = ability_texts(*content);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(content->ability_group()->alpha(), 1.0f);
  EXPECT_EQ(content->stat_group()->alpha(), 0.3f) << "the stats are not what a special reset changes";
  EXPECT_TRUE(capture("equipment_reset_132.png"));

  tap(*view->btn_reset()->btn());
  confirm();
  // Each recorded pair is the reset type followed by the inventory index. Comparing the whole list
  // also proves that the tap before an item was chosen sent no request.
  ASSERT_EQ(smith_->resets, (std::vector<std::pair<int32_t, int32_t>>{{2, weapon}}));
  const std::size_t lines = shown.size();
  EXPECT_EQ(ability_texts(*content), std::vector<std::string>(lines, "")) << "hidden until the reveal";
  // Stops 10 ms short of the one-second delay. The next run(20) brings the sum to 1010 ms, just
  // past it, so the two checks enclose the start of the reveal.
  run(990);
  EXPECT_EQ(content->ability_group()->lines()[0]->text(), "");
  run(20);
  EXPECT_EQ(content->ability_group()->lines()[0]->text(), shown[0]) << "the reveal starts one second later";
  // Allows 300 ms for each line and a margin of 10. With three lines that is 910 ms, or 1920 ms
  // since the reset.
  run(300 * lines + 10);
  EXPECT_EQ(ability_texts(*content), shown);
}

TEST_F(option_reset, a_second_reset_within_a_second_replaces_the_pending_reveal) {
  const int weapon = add(0, 2);
  ASSERT_GE(weapon, 0);
  auto w = open_reset(0);
  ASSERT_TRUE(w);
  tap(*cell(*w, 0)->layer());
  auto view = w->view_pane();
  auto content = view->content();
  ASSERT_GT(content->stat_group()->visible_count(), 0);
  // Called directly, so neither the question nor the blacksmith takes part and the delay starts at
  // this line.
  view->on_reset_complete();
  // A stat value reset hides the values only.
  EXPECT_EQ(first_row(*content).alpha(), 1.0f);
  EXPECT_EQ(first_row(*content).txt_value()->alpha(), 0.0f);
  run(600);
  view->on_reset_complete();
  // Now 1100 ms have passed since the first reset but only 500 since the second. A reveal left
  // over from the first would already have begun, so the value must still be at alpha 0.
  run(500);
  EXPECT_EQ(first_row(*content).txt_value()->alpha(), 0.0f) << "the first reveal was replaced";
  // The row fades in over 0.2 s from one second after the second reset.
  run(710);
  EXPECT_EQ(first_row(*content).txt_value()->alpha(), 1.0f);
}

TEST_F(option_reset, a_pending_reveal_does_nothing_once_the_popup_is_gone) {
  ASSERT_GE(add(0, 2), 0);
  auto w = open_reset(1);
  ASSERT_TRUE(w);
  tap(*cell(*w, 0)->layer());
  auto content = w->view_pane()->content();
  w->view_pane()->on_reset_complete();
  EXPECT_EQ(first_row(*content).alpha(), 0.0f) << "a stat reset hides the whole lines";
  // Closes the popup while the reveal is still pending. The test keeps its own pointers to the
  // popup and the card, so both objects outlive the closing.
  tap(*w->view_pane()->btn_close());
  // Runs well past the one-second delay, so a reveal that was still scheduled would fire here, on
  // a popup that is already gone.
  run(1500);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_RESET));
  // The popup counts as disposed although w still holds it, so disposal does not wait for the last
  // pointer.
  EXPECT_TRUE(w->is_disposed());
}

}  // namespace
}  // namespace vesk::equipment_screens_test

// The disassembly popup (kind 48) and the bulk disassembly and sale popups (kinds 36 and
// 37): what they show, what they hand the blacksmith and what they show after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/equipment_disassemble.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"
#include "contents/equipment/ui/select_disassemble/equipment_select_disassemble.h"
#include "contents/equipment/ui/select_disassemble/result/ingredient/ingredient_group.h"
#include "contents/equipment/ui/select_disassemble/result/result.h"
#include "contents/equipment/ui/select_disassemble/select/select_group.h"
#include "contents/equipment/ui/select_disassemble/select/select_group_abstract.h"
#include "contents/equipment/ui/select_disassemble/select/select_item.h"
#include "contents/equipment/ui/select_sell/equipment_select_sell.h"
#include "contents/equipment/ui/select_sell/result/result.h"
#include "item_actions_fixture.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::equipment_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::disassemble::equipment_disassemble;
using contents::equipment::ui::select_disassemble::equipment_select_disassemble;
using contents::equipment::ui::select_sell::equipment_select_sell;
using logic::lang::lang_enum;
using result_data = logic::services::blacksmith_service::disassemble_result_data;

// Adds the two helpers the popup tests share. The bulk popups act only after a common confirm box,
// so their tests press the action button, call confirm() and only then read what the fake
// blacksmith recorded. The single disassembly asks nothing and skips that step.
class item_actions_popups : public item_actions_fixture {
 protected:
  // Taps the action of the confirm box on top; false when none is shown.
  bool confirm() {
    // The cast gives null both when no popup is registered and when it is of another type, so the
    // one check on box below covers both cases.
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    // Stage time has to pass before the tap and after it: the tests allow the same 700 ms wherever
    // a popup opens or closes before they look at the result.
    run(700);
    if (!box || !box->btn_action()) return false;
    tap(*box->btn_action()->btn());
    run(700);
    return true;
  }
  // Reads the shown slots only, so comparing the whole list checks how many slots are visible and
  // their order as well as their texts.
  static std::vector<std::string> counts(
      const contents::equipment::ui::disassemble::ingredient::ingredient_group& in_row) {
    std::vector<std::string> out;
    for (const auto& item : in_row.shown_items()) out.push_back(item->txt_count()->text());
    return out;
  }
};

TEST_F(item_actions_popups, disassembly_previews_the_grade_then_shows_what_was_received) {
  const int item = add(0, 2);
  ASSERT_GE(item, 0);
  inventory().get_info_using_inventory_index(item)->set_reinforcement_lv(4);
  // std::any keeps the exact type it was given, so the inventory index travels as a plain int.
  auto w = open<equipment_disassemble>(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE, std::any(item));
  ASSERT_TRUE(w && w->visible());
  ASSERT_TRUE(w->lv_badge());
  EXPECT_EQ(w->lv_badge()->txt_value()->text(), "+4") << "the reinforcement level badge";
  // Grade 2 is B. The first slot is ingredient type 1 with 0 to 3 pieces, the second is type 2
  // with 0 to 1.
  EXPECT_EQ(counts(*w->row()), (std::vector<std::string>{"0~3", "0~1"})) << "a B item: C tears and a B cube";
  EXPECT_EQ(w->txt_caption()->text(), text(lang_enum::INGREDIENT_TAKE_ENABLE));
  EXPECT_TRUE(w->btn_disassemble()->visible());
  EXPECT_FALSE(w->btn_confirm()->visible());
  EXPECT_TRUE(has_text(w.get(), inventory().get_info_using_inventory_index(item)->name()));
  EXPECT_TRUE(capture("equipment_disassemble_48_preview.png"));

  // The answer must be in place before the tap, which asks for it. The counts stand in the order
  // A, B, C, D while slot types run the other way, D = 0 to A = 3, so {0, 0, 1, 0} is one C piece
  // and shows as type 1.
  smith_->disassemble_answer = result_data{0, 0, 1, 0};
  tap(*w->btn_disassemble()->btn());
  EXPECT_EQ(smith_->disassembled_one, std::vector<int32_t>{item}) << "no confirmation is asked";
  // The same row that held the two ranges now holds plain counts. The three zero counts take no
  // slot, which leaves a single "1".
  EXPECT_EQ(counts(*w->row()), std::vector<std::string>{"1"});
  EXPECT_EQ(w->row()->shown_items()[0]->type(), 1);
  EXPECT_EQ(w->txt_caption()->text(), text(lang_enum::INGREDIENT_TAKE));
  EXPECT_FALSE(w->btn_disassemble()->visible());
  EXPECT_TRUE(w->btn_confirm()->visible());
  EXPECT_TRUE(capture("equipment_disassemble_48_result.png"));
  tap(*w->btn_confirm()->btn());
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
}

TEST_F(item_actions_popups, disassembly_closes_without_an_item_or_an_answer) {
  // No item under the index: closed at once.
  open<equipment_disassemble>(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE, std::any(42));
  // The popup returned by open is not kept, since it closes itself. Only the popup manager's state
  // after the wait is checked.
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  // The blacksmith refuses (the item went or was locked meanwhile): the popup closes.
  const int item = add(1, 0);
  // This test sets no disassemble_answer, so the fake has no result to hand back and the tap below
  // meets a refusal.
  auto w = open<equipment_disassemble>(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE, std::any(item));
  ASSERT_TRUE(w && w->visible());
  EXPECT_EQ(counts(*w->row()), std::vector<std::string>{"1~3"});
  tap(*w->btn_disassemble()->btn());
  run(700);
  // The request did reach the blacksmith once, so the closing comes from the missing answer and
  // not from a tap that did nothing.
  EXPECT_EQ(smith_->disassembled_one.size(), 1u);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
}

TEST_F(item_actions_popups, disassembly_moves_the_equipment_tutorial_on_and_ends_it_when_refused) {
  auto& tutorial = test::fake<test::fake_tutorial>();
  std::vector<std::pair<int, int>> steps;
  int ends = 0;
  // The hooks write to this test's local variables by reference, so steps and ends show the calls
  // as soon as they happen.
  tutorial.on_next_step_if_playing = [&](int in_a, int in_b) {
    steps.emplace_back(in_a, in_b);
    return true;
  };
  // Only tutorial type 13 counts as playing, the same number that both halves of every recorded
  // step must carry.
  tutorial.on_is_playing = [](int in_type) { return in_type == 13; };
  // Counts the call and returns true in one expression, since the raised counter is above zero.
  tutorial.on_end = [&] { return ++ends > 0; };
  const int item = add(0, 0);
  auto w = open<equipment_disassemble>(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE, std::any(item));
  ASSERT_TRUE(w);
  // The size is checked after each stage, 1 on showing, 2 on the tap and 3 on confirming, so a
  // step sent twice or at the wrong moment is caught where it happens.
  EXPECT_EQ(steps.size(), 1u) << "on showing";
  smith_->disassemble_answer = result_data{0, 0, 0, 2};
  tap(*w->btn_disassemble()->btn());
  EXPECT_EQ(steps.size(), 2u) << "after disassembling";
  tap(*w->btn_confirm()->btn());
  // The round brackets matter: they build three copies of the pair {13, 13}.
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>(3, {13, 13}))) << "on confirming";
  EXPECT_EQ(ends, 0);
  run(700);
  // A refused disassembly ends the tutorial.
  w = open<equipment_disassemble>(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE, std::any(item));
  // The answer from the first half would still be there and let the second disassembly succeed, so
  // it is cleared before the tap.
  smith_->disassemble_answer.reset();
  tap(*w->btn_disassemble()->btn());
  EXPECT_EQ(ends, 1);
}

TEST_F(item_actions_popups, bulk_sale_of_two_d_and_one_b_at_100_gold_a_kill_shows_1200_gold) {
  // The arguments are type, then grade. The three types differ, which fixes the order in which the
  // selector lists the items.
  const int d1 = add(0, 0), d2 = add(1, 0), b = add(2, 2);
  for (int i : {d1, d2, b}) ASSERT_GE(i, 0);
  // Gold per kill 100 times 1 (D), 5 (C), 10 (B), 20 (A and SET).
  smith_->on_sell = [](const std::vector<int32_t>& in_indexes) {
    // The sum for these items is 100 * 1 + 100 * 1 + 100 * 10 = 1200. The grades are read from the
    // inventory while the sale is being answered, so the items must still be there at that point.
    double gold = 0;
    for (int32_t i : in_indexes) {
      const int grade = inventory().get_info_using_inventory_index(i)->grade();
      gold += 100 * (grade == 0 ? 1 : grade == 1 ? 5 : grade == 2 ? 10 : 20);
    }
    return logic::services::blacksmith_service::sell_result_data{gold};
  };
  auto w = open<equipment_select_sell>(popup_enums::POPUP_EQUIPMENT_SELECT_SELL);
  ASSERT_TRUE(w && w->visible());
  EXPECT_EQ(w->result_area()->txt_value()->text(), "");
  // Ticks every type and grade box. The inventory holds only the three free items added above, so
  // all of them are chosen.
  tap(*w->btn_select_all()->btn());
  tap(*w->btn_action()->btn());
  run(700);
  ASSERT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(smith_->sold.empty()) << "nothing is sold before the confirmation";
  ASSERT_TRUE(confirm());
  ASSERT_EQ(smith_->sold.size(), 1u);
  // All three go in one call, listed type by type: 0, 1, then 2.
  EXPECT_EQ(smith_->sold[0], (std::vector<int32_t>{d1, d2, b}));
  EXPECT_EQ(w->result_area()->txt_value()->text(), "1,200 GOLD");
  EXPECT_TRUE(w->visible()) << "the popup stays open to act again";
  EXPECT_TRUE(capture("equipment_select_sell_37.png"));
}

TEST_F(item_actions_popups, bulk_disassembly_refuses_an_empty_choice_and_shows_the_totals) {
  // Two items of the same type and grade, so the lock alone can explain why one is left behind.
  // The D item of another type must stay out because its boxes are never ticked.
  const int a = add(3, 3), locked = add(3, 3), d = add(0, 0);
  for (int i : {a, locked, d}) ASSERT_GE(i, 0);
  ASSERT_TRUE(inventory().get_info_using_inventory_index(locked)->toggle_lock());
  auto w = open<equipment_select_disassemble>(popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE);
  ASSERT_TRUE(w && w->visible());
  // Only a type ticked: the failure message, nothing handed over.
  tap(*w->selector()->group_type()->items()[3]->btn());
  tap(*w->btn_action()->btn());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(has_text(popups().get_popup(popup_enums::POPUP_COMMON).get(), text(lang_enum::SELECT_DISASSEMBLE_FAIL)));
  // The message box is taken away before the test goes back to tapping the popup beneath it.
  popups().hide(popup_enums::POPUP_COMMON);
  run(700);
  // Armour of grade A: the locked one stays.
  tap(*w->selector()->group_grade()->items()[3]->btn());
  // The type tick made earlier still stands, so adding the grade tick completes the choice. The
  // answer's second field is B, hence slot type 2 with the count 4.
  smith_->disassemble_answer = result_data{0, 4, 0, 0};
  tap(*w->btn_action()->btn());
  ASSERT_TRUE(confirm());
  ASSERT_EQ(smith_->disassembled.size(), 1u);
  EXPECT_EQ(smith_->disassembled[0], std::vector<int32_t>{a});
  const auto shown = w->result_area()->row()->shown_items();
  ASSERT_EQ(shown.size(), 1u) << "A items give B cubes only";
  EXPECT_EQ(shown[0]->type(), 2);
  EXPECT_EQ(shown[0]->txt_count()->text(), "4");
  EXPECT_TRUE(capture("equipment_select_disassemble_36.png"));
  // Closing the confirmation without confirming hands nothing over.
  tap(*w->btn_action()->btn());
  run(700);
  // Hides the box without touching its action button. The recorded call count must stay at the 1
  // left by the confirmed round.
  popups().hide(popup_enums::POPUP_COMMON_CONFIRM);
  run(700);
  EXPECT_EQ(smith_->disassembled.size(), 1u);
}

}  // namespace
}  // namespace vesk::equipment_screens_test

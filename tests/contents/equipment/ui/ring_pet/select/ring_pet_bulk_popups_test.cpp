// The ring pet bulk popups: the sale of the ticked grades (locked and worn ring pets
// stay; 3 normal and 1 unique earn 30 x G), the failure message when nothing matches,
// the kept indexes looked up again at the confirmation, and the disassembly of one grade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"
#include "contents/equipment/ui/ring_pet/select/ring_pet_select_group.h"
#include "contents/equipment/ui/ring_pet/select/ring_pet_select_popups.h"
#include "contents/equipment/ui/select_disassemble/result/ingredient/ingredient_group.h"
#include "contents/equipment/ui/select_disassemble/result/result.h"
#include "contents/equipment/ui/select_disassemble/select/select_item.h"
#include "contents/equipment/ui/select_sell/result/result.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ring_pet_screens_fixture.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::select::ring_pet_select_disassemble;
using contents::equipment::ui::ring_pet::select::ring_pet_select_sell;

// Drives the bulk sale and bulk disassembly popups with real taps on a stage and checks the
// inventory, the gold and the result area afterwards. Each test fills the inventory through own(),
// where 0 makes a normal and 1 a unique ring pet, ticks grades, taps the action button and then
// calls confirm(). The item and user managers are process-wide singletons, so SetUp empties them
// before a test counts anything. Expected gold is written as a multiple of g(), the gold earned at
// this stage.
constexpr int STAGE = 37;

class ring_pet_bulk_popups_test : public ring_pet_screens_fixture {
 protected:
  void SetUp() override {
    ring_pet_screens_fixture::SetUp();
    // Cleared because the tests compare whole balances, not differences: gold left from an earlier
    // test would make the 30 x G check fail.
    contents::ingredient::logic::ingredient_info_manager::getInstance().clear();
    logic::user::user_data::getInstance().clear();
    // The current stage is 37 for index 21 and 0 for any other. g() passes the same constant
    // straight to the formula, so paid and expected gold agree only while both use one stage.
    test::fake<test::fake_dungeon>().on_get_current_stage = [](int32_t in_index) { return in_index == 21 ? STAGE : 0; };
  }
  // Accepts the open confirmation and returns false when there is none or it has no action button.
  // The popup is looked up before any time passes, so the tap that asks for it must come first.
  // The first wait lets it settle before the tap, the second lets the confirmed job finish.
  bool confirm() {
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    run(700);
    if (!box || !box->btn_action()) return false;
    tap(*box->btn_action()->btn());
    run(700);
    return true;
  }
  static double g() { return logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(STAGE); }
};

TEST_F(ring_pet_bulk_popups_test, the_sale_takes_every_free_ring_pet_of_the_ticked_grades) {
  ASSERT_TRUE(own_pet(PET, 5));
  // Six ring pets in all: three free normal and one free unique, then one locked normal and one
  // worn unique. A normal one sells for 5 x G, so 3 x 5 = 15 and the unique one adds the other 15.
  for (int i = 0; i < 3; ++i) own(0);
  own(1);
  const int locked = own(0);
  const int worn = own(1);
  ASSERT_TRUE(items().get_info_using_inventory_index(locked)->toggle_lock());
  // The worn one is unique and the locked one normal, so each ticked grade has one ring pet to
  // sell and one to keep.
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(PET, worn, 34, false, false));
  auto w = open<ring_pet_select_sell>(popup_enums::POPUP_RING_PET_SELECT_SELL);
  ASSERT_TRUE(w);
  tap(*w->btn_select_all()->btn());
  tap(*w->btn_action()->btn());
  run(700);
  ASSERT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(items().total_size(), 6) << "nothing is sold before the confirmation";
  ASSERT_TRUE(confirm());
  // With G at zero the gold checks below would pass even if nothing were paid.
  ASSERT_GT(g(), 0);
  EXPECT_EQ(w->result_area()->txt_value()->text(), logic::game::UserCurrency::thousandsSeperate(30 * g()) + " GOLD");
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().gold(), 30 * g());
  EXPECT_EQ(items().total_size(), 2);
  // The count of 2 alone would not show which ones stayed, so both are looked up by their
  // inventory index.
  EXPECT_TRUE(items().get_info_using_inventory_index(locked) && items().get_info_using_inventory_index(worn));
  EXPECT_TRUE(capture("ring_pet_select_sell_93.png"));

  // The same ticks again find nothing: the failure message, no confirmation.
  tap(*w->btn_action()->btn());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
}

// The list is kept as inventory indexes and looked up again at the confirmation: a ring
// pet locked in between is not sold.
TEST_F(ring_pet_bulk_popups_test, a_ring_pet_locked_before_the_confirmation_stays) {
  const int a = own(0);
  const int b = own(0);
  auto w = open<ring_pet_select_sell>(popup_enums::POPUP_RING_PET_SELECT_SELL);
  ASSERT_TRUE(w);
  // Ticks the normal grade only, which covers both ring pets.
  tap(*w->grade_selector()->items()[0]->btn());
  tap(*w->btn_action()->btn());
  run(700);
  // The lock comes after the action tap and before the confirmation, when both indexes are already
  // in the list.
  ASSERT_TRUE(items().get_info_using_inventory_index(b)->toggle_lock());
  ASSERT_TRUE(confirm());
  EXPECT_FALSE(items().get_info_using_inventory_index(a));
  EXPECT_TRUE(items().get_info_using_inventory_index(b));
  // One normal ring pet is paid: 5 x G, where paying for both would give 10 x G.
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().gold(), 5 * g());
}

TEST_F(ring_pet_bulk_popups_test, the_disassembly_of_the_unique_grade_leaves_normal_ring_pets) {
  const int normal = own(0);
  own(1);
  own(1);
  auto w = open<ring_pet_select_disassemble>(popup_enums::POPUP_RING_PET_SELECT_DISASSEMBLE);
  ASSERT_TRUE(w);
  // Item 1 of the selector is the unique grade, the one given to own(1).
  tap(*w->grade_selector()->items()[1]->btn());
  tap(*w->btn_action()->btn());
  ASSERT_TRUE(confirm());
  EXPECT_EQ(items().total_size(), 1);
  EXPECT_TRUE(items().get_info_using_inventory_index(normal));
  const auto shown = w->result_area()->row()->shown_items();
  // An empty row would skip the loop below and check nothing.
  ASSERT_FALSE(shown.empty());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i]->type() == 1 || shown[i]->type() == 2) << "unique ring pets give C or B";
    if (i > 0) {
      // Strictly falling types, 2 (B) before 1 (C), also mean that no type fills two slots.
      EXPECT_LT(shown[i]->type(), shown[i - 1]->type()) << "B before C";
    }
  }
  EXPECT_TRUE(capture("ring_pet_select_disassemble_92.png"));
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test

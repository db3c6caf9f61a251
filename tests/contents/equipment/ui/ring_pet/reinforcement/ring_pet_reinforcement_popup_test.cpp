// The ring pet reinforcement popup: the step it offers by grade and level (name line,
// needs and price), the help line naming the first shortage, a confirmed step redrawing
// it for the next level, the maximum level, and the material slot's count and grey.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_material_slot.h"
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_reinforcement.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"
#include "contents/ring_pet_screens_fixture.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::reinforcement::ring_pet_reinforcement;

class ring_pet_reinforcement_popup_test : public ring_pet_screens_fixture {
 protected:
  // Ingredients and user data live in singletons, so both are cleared: the tests count on starting
  // short of everything and then adding exact amounts.
  void SetUp() override {
    ring_pet_screens_fixture::SetUp();
    conf::select_mode(conf::MODE_RELEASE);
    contents::ingredient::logic::ingredient_info_manager::getInstance().clear();
    logic::user::user_data::getInstance().clear();
    // The confirmation is stored instead of run, so a test can look at the state between the
    // question and the answer and then call confirm itself.
    test::fake<test::fake_popup>().on_show_popup = [this](int in_kind, const std::string& in_key, const std::string&,
                                                          std::function<void()> in_confirm) {
      asked.emplace_back(in_kind, in_key);
      confirm = std::move(in_confirm);
      return true;
    };
  }
  std::shared_ptr<ring_pet_reinforcement> open_at(int in_inventory_index) {
    return open<ring_pet_reinforcement>(popup_enums::POPUP_RING_PET_REINFORCEMENT, std::any(in_inventory_index));
  }
  // Builds the expected name from the item's own name and the level passed in, not the item's
  // present level, so it also gives the name for a level just reached. The index must be owned.
  static std::string name_at(int in_index, int in_lv) {
    return contents::equipment::logic::equipment_manager::getInstance().str().str_name_with_reinforcement_lv(
        items().get_info_using_inventory_index(in_index)->name(), -1, in_lv, true, -1);
  }
  static std::string text(const char* in_key) {
    return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
  // The material's count comes first, then each ingredient slot as "type:count", with "-" for a
  // hidden count. {"1", "0:5", "1:1"} reads as one material, five of type 0 and one of type 1.
  static std::vector<std::string> needs(const ring_pet_reinforcement& in_w) {
    std::vector<std::string> out = {in_w.material()->txt_count()->visible() ? in_w.material()->txt_count()->text()
                                                                            : "-"};
    for (const auto& slot : in_w.ingredients()->items())
      out.push_back(slot->txt_count()->visible() ? std::to_string(slot->type()) + ":" + slot->txt_count()->text()
                                                 : "-");
    return out;
  }
  std::vector<std::pair<int, std::string>> asked;
  std::function<void()> confirm;
};

// The material slot and the ingredient icons open their descriptions through the window's
// joins, an icon its own ingredient's; the same row taken out of the window opens nothing.
TEST_F(ring_pet_reinforcement_popup_test, the_needs_open_their_descriptions_through_the_windows_joins) {
  auto w = open_at(own(0, 0));
  ASSERT_TRUE(w);
  const auto& icon = w->ingredients()->items()[1];
  // Type 1 is picked so that a description which ignored the tapped icon and fell back on type 0
  // would be caught.
  ASSERT_EQ(icon->type(), 1);
  struct row {
    const platform::display_object* tapped;
    unsigned kind;
  };
  for (const row& r : {row{w->material().get(), popup_enums::POPUP_RING_PET_MATERIAL_BRIEF},
                       row{icon.get(), popup_enums::POPUP_INGREDIENT_BRIEF}}) {
    tap(*r.tapped);
    run(700);
    EXPECT_TRUE(popups().is_show(r.kind)) << r.kind;
    if (r.kind == popup_enums::POPUP_INGREDIENT_BRIEF) {
      const auto brief = std::dynamic_pointer_cast<contents::ingredient::ui::ingredient_brief::ingredient_brief>(
          popups().get_popup(popup_enums::POPUP_INGREDIENT_BRIEF));
      ASSERT_TRUE(brief);
      EXPECT_EQ(brief->shown_type(), 1);
    }
    // Closed before the next row, so each tap is judged with no other description open.
    popups().hide(r.kind);
    run(700);
  }

  // The local pointer keeps the row alive while it has no parent. On a layer of its own it can
  // still be tapped, but the window that supplied its joins is no longer above it.
  auto row_out = w->group();
  row_out->remove_from_parent();
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, row_out);
  tap(*icon);
  tap(*w->material());
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_INGREDIENT_BRIEF));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_MATERIAL_BRIEF));
  // Taken off the layer again so that it does not stay there after the test.
  row_out->remove_from_parent();
}

TEST_F(ring_pet_reinforcement_popup_test, the_offered_step_follows_grade_and_level) {
  struct row {
    int kind, lv;
    std::string cost;
    std::vector<std::string> needs;
  };
  // Price and needs follow both grade and level: kind 1 goes from 20,000 and 5 materials at +0 to
  // 270,000 and 25 at +1, while kind 0 starts at 5,000 and 1.
  for (const row& x : std::vector<row>{{0, 0, "5,000", {"1", "0:5", "1:1"}},
                                       {1, 0, "20,000", {"5", "2:5", "3:1"}},
                                       {1, 1, "270,000", {"25", "2:15", "3:6"}}}) {
    const int index = own(x.kind, x.lv);
    auto w = open_at(index);
    ASSERT_TRUE(w) << x.kind << "@" << x.lv;
    // The name carries the present level and an arrow to the next one in green: for a kind 0 ring
    // pet at +0 the line ends in "+1".
    EXPECT_EQ(w->txt_name()->text(),
              name_at(index, x.lv) + " -> <font color='#00FF00'>+" + std::to_string(x.lv + 1) + "</font>");
    EXPECT_EQ(w->lv()->txt_value()->text(), "+" + std::to_string(x.lv));
    EXPECT_EQ(w->btn_reinforcement()->txt_cost()->text(), x.cost);
    EXPECT_EQ(needs(*w), x.needs);
    // Nothing was collected in this test, so material, ingredients and price are all short; the
    // button is off and the help line names only the first of them.
    EXPECT_TRUE(w->material()->is_grey());
    EXPECT_FALSE(w->btn_reinforcement()->btn()->enabled());
    EXPECT_EQ(w->txt_help()->text(), "*" + text("RING_PET_MATERIAL_NOT_ENOUGH"))
        << "short of everything: material first";
    if (x.kind == 0 && x.lv == 0) {
      EXPECT_TRUE(capture("ring_pet_reinforcement_87_lv0.png"));
    }
    popups().hide_all();
    run(700);
  }
}

TEST_F(ring_pet_reinforcement_popup_test, shortages_then_a_confirmed_step_and_the_maximum) {
  // Level 29 is one step below the maximum of 30, so a single confirmed step covers both the
  // redraw and the maximum state.
  const int index = own(0, 29);
  auto w = open_at(index);
  ASSERT_TRUE(w);
  // The shortages are lifted one by one in the order the help line ranks them: material, then
  // ingredients, then rebirth points. After each step the line must move on to the next, and once
  // nothing is short it disappears and the button is enabled.
  ASSERT_TRUE(rp::material::ring_pet_material_info_manager::getInstance().take_item(0, 291, false));
  ASSERT_TRUE(w->refresh());
  EXPECT_FALSE(w->material()->is_grey());
  EXPECT_EQ(w->txt_help()->text(), "*" + text("REINFORCEMENT_INGREDIENT_SHORTAGE"));
  ASSERT_TRUE(logic::services::ingredients().take_item(0, 295, false));
  ASSERT_TRUE(logic::services::ingredients().take_item(1, 146, false));
  ASSERT_TRUE(w->refresh());
  EXPECT_EQ(w->txt_help()->text(), "*" + text("NOT_ENOUGH_REBIRTH_POINT"));
  ASSERT_TRUE(logic::user::user_data::getInstance().rebirth_point_add(730000, "test", false));
  ASSERT_TRUE(w->refresh());
  EXPECT_FALSE(w->txt_help()->visible());
  ASSERT_TRUE(w->btn_reinforcement()->btn()->enabled());

  tap(*w->btn_reinforcement()->btn());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<int, std::string>{3, "REINFORCEMENT_CONFIRM"}));
  EXPECT_EQ(items().get_info_using_inventory_index(index)->reinforcement_lv(), 29) << "nothing before the confirm";
  ASSERT_TRUE(confirm);
  // No refresh() follows: the popup has to redraw itself for the new level within this call.
  confirm();
  EXPECT_EQ(items().get_info_using_inventory_index(index)->reinforcement_lv(), 30);
  EXPECT_EQ(w->txt_name()->text(), name_at(index, 30)) << "no arrow at the maximum";
  EXPECT_EQ(w->lv()->txt_value()->text(), "+30");
  EXPECT_FALSE(w->stats()->visible());
  // At the maximum there is no next step, so the material and both ingredient counts are hidden,
  // along with the stats and the button, and the help line gives the reason.
  EXPECT_EQ(needs(*w), (std::vector<std::string>{"-", "-", "-"}));
  EXPECT_FALSE(w->btn_reinforcement()->visible());
  EXPECT_EQ(w->txt_help()->text(), "*" + text("REINFORCEMENT_MAX_LV"));
  EXPECT_TRUE(capture("ring_pet_reinforcement_87_lv30.png"));

  // Another ring pet's change leaves the popup as it is.
  const int other = own(0, 0);
  // The level is changed underneath the popup so that any redraw would betray itself by showing
  // "+3". The refresh names the other ring pet, so the badge has to stay at "+30".
  items().get_info_using_inventory_index(index)->set_reinforcement_lv(3);
  rp::ring_pet_manager::getInstance().dispatch_refresh_item(other);
  EXPECT_EQ(w->lv()->txt_value()->text(), "+30");
}

TEST_F(ring_pet_reinforcement_popup_test, a_missing_ring_pet_closes_at_once) {
  // Shown directly and not through open_at, since no window is expected to remain. No item was
  // added here, so index 42 finds nothing, and after the wait the popup must be gone.
  popups().show(popup_enums::POPUP_RING_PET_REINFORCEMENT, std::any(int32_t{42}));
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_REINFORCEMENT));
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test

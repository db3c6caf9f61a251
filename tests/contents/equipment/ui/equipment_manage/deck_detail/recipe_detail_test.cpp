// The recipe detail and its parts: which price button and conditions show for an owned
// or unowned recipe, the purchase switching them, the extra-stat line, the stat ranges
// in two columns, the condition lines; and the screenshots of the panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_group.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_item.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/btn_make.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/condition.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/deck_detail.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_inventory.h"
#include "contents/equipment/ui/equipment_manage/detail/detail.h"
#include "contents/equipment/ui/equipment_manage/hero_equipment_fixture.h"
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/text_field.h"
#include "support/test_tables.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::hero_equipment_screens_test {
namespace {

using contents::equipment::ui::equipment_manage::deck_detail::btn_make;
using contents::equipment::ui::equipment_manage::deck_detail::deck_detail;
namespace deck = contents::equipment::logic::equipment_deck;

using common_lib::popup::popup_enums;

constexpr int32_t RUBY = 4;

class recipe_detail_test : public hero_equipment_fixture {
 protected:
  const deck_detail& recipe() const { return *panel_->recipe_detail(); }
  void show_recipe(int32_t in_index) {
    (void)logic::game::game_manager::getInstance().dispatch_event(
        logic::game::game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL, std::any(in_index));
  }
  static logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
};

TEST_F(recipe_detail_test, an_unowned_recipe_offers_the_purchase_and_buying_switches_to_make) {
  open_panel(false);
  show_recipe(12);  // a set armour
  ASSERT_TRUE(recipe().visible());
  EXPECT_TRUE(recipe().btn_buy()->visible());
  EXPECT_FALSE(recipe().btn_make_do()->visible());
  EXPECT_EQ(recipe().btn_buy()->txt_value()->text(), "150");
  EXPECT_EQ(recipe().btn_buy()->txt_caption()->text(), text("EQUIPMENT_DECK_BUY"));
  EXPECT_FALSE(recipe().condition_block()->visible());
  EXPECT_TRUE(recipe().btn_set()->visible());
  EXPECT_EQ(recipe().txt_random()->text(), "추가 능력치 1~3개");

  // Another recipe bought changes nothing here.
  ASSERT_TRUE(wallet().add_goods(RUBY, 400, "test", false));
  ASSERT_TRUE(deck::equipment_deck_manager::getInstance().buy(3));
  EXPECT_TRUE(recipe().btn_buy()->visible());
  // The shown recipe bought: the make button with the craft price and the conditions.
  ASSERT_TRUE(deck::equipment_deck_manager::getInstance().buy(12));
  EXPECT_FALSE(recipe().btn_buy()->visible());
  ASSERT_TRUE(recipe().btn_make_do()->visible());
  EXPECT_EQ(recipe().btn_make_do()->txt_value()->text(), "300");
  EXPECT_EQ(recipe().btn_make_do()->txt_caption()->text(), text("EQUIPMENT_MAKE_DO"));
  ASSERT_TRUE(recipe().condition_block()->visible());
  // 100 rubies left against a price of 300, no ingredients.
  EXPECT_EQ(recipe().condition_block()->txt_condition()->text(),
            text("EQUIPMENT_MAKE_COST_FAIL") + "\n" + text("EQUIPMENT_MAKE_INGREDIENT_FAIL"));
  EXPECT_EQ(panel_->recipe_inventory()->txt_count()->text(), "") << "the recipe page was never refreshed";

  show_recipe(3);
  EXPECT_FALSE(recipe().btn_set()->visible()) << "grade A";
  ASSERT_TRUE(wallet().add_goods(RUBY, 300, "test", false));
  show_recipe(3);
  EXPECT_EQ(recipe().condition_block()->txt_condition()->text(),
            text("EQUIPMENT_MAKE_COST_OK") + "\n" + text("EQUIPMENT_MAKE_INGREDIENT_FAIL"))
      << "the price is there, the ingredients are not";
  EXPECT_TRUE(recipe().btn_make_do()->visible()) << "the forge reports shortages, the button stays";
}

// The needs of an owned recipe open their details only through the joins of a window holding
// the panel (the heroine's window's test): here, outside any window, a tap opens nothing.
TEST_F(recipe_detail_test, a_need_of_the_conditions_outside_a_window_opens_nothing) {
  open_panel(false);
  ASSERT_TRUE(wallet().add_goods(RUBY, 150, "test", false));
  ASSERT_TRUE(deck::equipment_deck_manager::getInstance().buy(3));
  show_recipe(3);  // boss materials 3 and 0, then ingredients 1 and 2
  run(700);
  ASSERT_TRUE(recipe().condition_block()->visible());
  const auto& lines = recipe().condition_block()->slot_group()->lines();
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  for (std::size_t line : {0u, 2u}) {
    ASSERT_TRUE(lines[line]->visible());
    tap(*lines[line]);
  }
  run(700);
  EXPECT_FALSE(popups.is_show(common_lib::popup::popup_enums::POPUP_MATERIAL_BRIEF));
  EXPECT_FALSE(popups.is_show(common_lib::popup::popup_enums::POPUP_INGREDIENT_BRIEF));
}

TEST_F(recipe_detail_test, the_price_buttons_ask_first_and_act_only_when_confirmed) {
  open_panel(false);
  show_recipe(3);
  ASSERT_TRUE(wallet().add_goods(RUBY, 150, "test", false));
  // Buy: the recipe is owned only after confirming.
  tap(*recipe().btn_buy());
  run(700);
  auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(box && popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(deck::equipment_deck_info_manager::getInstance().get_item(3), nullptr);
  tap(*box->btn_action());
  run(700);
  EXPECT_NE(deck::equipment_deck_info_manager::getInstance().get_item(3), nullptr);
  ASSERT_TRUE(recipe().btn_make_do()->visible()) << "the purchase switched the shown recipe";

  // Make with nothing to pay: the confirmation still opens, and the forge refuses.
  const auto items = inventory().total_size();
  tap(*recipe().btn_make_do());
  run(700);
  ASSERT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM)) << "shortages are the forge's to report";
  box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(box);
  tap(*box->btn_action());
  run(700);
  EXPECT_EQ(inventory().total_size(), items);
  EXPECT_TRUE(recipe().btn_make_do()->visible());
}

TEST_F(recipe_detail_test, the_extra_stat_line_reads_the_records_range) {
  // Three recipes of products whose extra-stat counts are 1..3, 3..3 and 0..0.
  ASSERT_TRUE(::vesk::test::load_test_table(contents::equipment::logic::deck_data::local_data::getInstance(), R"([
    {"i": 0, "e_i": 196, "c_t": 4, "c_v": 1500, "m_c_t": 4, "m_c_v": 300},
    {"i": 1, "e_i": 201, "c_t": 4, "c_v": 150, "m_c_t": 4, "m_c_v": 300},
    {"i": 2, "e_i": 0, "c_t": 4, "c_v": 150, "m_c_t": 4, "m_c_v": 300}])"));
  open_panel(false);
  struct row {
    int32_t recipe;
    bool shown;
    std::string line;
  };
  for (const row& r : {row{0, true, "추가 능력치 1~3개"}, row{1, true, "추가 능력치 3개"}, row{2, false, ""}}) {
    show_recipe(r.recipe);
    ASSERT_EQ(recipe().make_index(), r.recipe);
    EXPECT_EQ(recipe().txt_random()->visible(), r.shown) << r.recipe;
    if (r.shown) {
      EXPECT_EQ(recipe().txt_random()->text(), r.line);
    }
  }
  show_recipe(0);
  EXPECT_EQ(recipe().btn_buy()->txt_value()->text(), "1500") << "no thousands separator";
}

TEST_F(recipe_detail_test, stat_ranges_fill_two_columns_of_five) {
  open_panel(false);
  const auto& rows = recipe().stat_group()->rows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[4]->x(), 0.f);
  EXPECT_GT(rows[4]->y(), rows[3]->y());
  EXPECT_GT(rows[5]->x(), 0.f) << "row 5 opens the right column";
  EXPECT_EQ(rows[5]->y(), rows[0]->y());
  // A ring recipe: no main stat, its ten extra ranges take every row.
  show_recipe(0);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i]->visible() && rows[i]->is_add_stat()) << i;
  // A weapon: its main stat first, then its two extras.
  show_recipe(3);
  EXPECT_FALSE(rows[0]->is_add_stat());
  EXPECT_TRUE(rows[1]->is_add_stat() && rows[2]->is_add_stat() && rows[2]->visible() && !rows[3]->visible());
}

TEST_F(recipe_detail_test, screenshots_of_the_panels) {
  const int32_t sword = add_item(53);
  add_item(40);
  add_item(188);
  open_panel(false);
  ASSERT_TRUE(panel_->show_detail(sword));
  run(1500);
  EXPECT_TRUE(capture("hero_manage_31_item_detail.png"));
  // The item view stands at its own size in the panel's upper area: its letters stay at a
  // size a player reads (14 px on screen or more).
  std::vector<const platform::text_field*> fields;
  const std::function<void(const platform::display_object_container&)> walk =
      [&](const platform::display_object_container& in_node) {
        for (int i = 0; i < in_node.num_children(); ++i) {
          const auto child = in_node.get_child_at(i);
          if (!child->visible()) continue;
          if (const auto* f = dynamic_cast<const platform::text_field*>(child.get()))
            fields.push_back(f);
          else if (const auto* g = dynamic_cast<const platform::display_object_container*>(child.get()))
            walk(*g);
        }
      };
  ASSERT_TRUE(panel_->item_detail());
  walk(*panel_->item_detail());
  ASSERT_FALSE(fields.empty());
  for (const auto* f : fields) {
    if (f->text().empty() || f->box_height() <= 0) continue;
    const float scale = f->get_bounds(stage_.get()).height / f->box_height();
    EXPECT_GE(f->font_size() * scale, 13.9F) << f->text();
  }
  ASSERT_TRUE(panel_->tab_list()->select_using_type(4));
  show_recipe(12);
  run(200);
  EXPECT_TRUE(capture("hero_manage_31_recipe_detail.png"));
  panel_ = platform::dispose(panel_);
  open_panel(true);
  ASSERT_TRUE(panel_->show_detail(sword));
  run(1500);
  EXPECT_TRUE(capture("hero_manage_126.png"));
}

}  // namespace
}  // namespace vesk::hero_equipment_screens_test

// The skill shop tab: what a row shows with its conditions met and unmet, the material
// button of a monster skill, the confirmation and the tutorial's free purchase.
#include "contents/skill/ui/skill_manage/skill_shop.h"

#include <gtest/gtest.h>

#include <string>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/skill/ui/monster_skill_card/monster_skill_card.h"
#include "contents/skill/ui/skill_detail/skill_detail.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/skill/ui/skill_manage/skill_have.h"
#include "contents/skill/ui/skill_manage/skill_manage.h"
#include "contents/skill/ui/skill_screens_fixture.h"
#include "contents/skill/ui/widget/skill_widgets.h"
#include "logic/services/material_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::skill::ui::skill_home::skill_home;
using contents::skill::ui::skill_manage::skill_shop_page;
using contents::skill::ui::skill_manage::tab_list;
using contents::skill::ui::skill_manage::skill_shop::item;

// Tests hold raw pointers to the page and its rows, while home_ keeps shared ownership of the
// window they were taken from.
class skill_shop_test : public skill_screens_fixture {
 public:
  // Opens the home window, switches its tabs to the shop and only then reads current_page(),
  // because that call answers for the selected tab. The cast gives null when the page is of
  // another class, so tests check the result before using it.
  skill_shop_page* open_shop() {
    home_ = open_kind<skill_home>(popup_enums::POPUP_SKILL_HOME);
    (void)home_->manage()->tabs()->reset(tab_list::TAB_SHOP);
    return dynamic_cast<skill_shop_page*>(home_->manage()->current_page());
  }
  std::shared_ptr<skill_home> home_;
};

TEST_F(skill_shop_test, a_row_shows_its_unmet_conditions_or_exactly_one_buy_button) {
  // Skill 10 needs a best main stage above 1,500, skill 17 (a monster skill paid with boss
  // material as well) one above 100; skill 4 has no condition.
  auto* shop = open_shop();
  ASSERT_NE(shop, nullptr);
  auto* list = shop->shop_list();
  item* fireball = list->get_item_using_skill_index(10);
  item* heal = list->get_item_using_skill_index(4);
  item* ball = list->get_item_using_skill_index(17);
  ASSERT_TRUE(fireball && heal && ball);
  // shown() also looks at the parents, so this holds whether a button is hidden itself or sits in
  // a hidden group. An unmet row offers neither way to pay.
  EXPECT_FALSE(shown(fireball->btn_buy().get()) || shown(fireball->btn_buy_with_material().get()));
  EXPECT_TRUE(shown(fireball->condition_group().get()));
  // The row's text writes the threshold as plain digits, without a thousands separator, so the
  // search is for 1500 and not 1,500.
  EXPECT_NE(str(fireball->condition_group()->txt()).find("1500"), std::string::npos)
      << str(fireball->condition_group()->txt());
  EXPECT_FALSE(shown(fireball->img_line().get()));
  // An unmet row swaps its layout: the condition group appears, the line goes and the description
  // has the narrow width.
  EXPECT_FLOAT_EQ(fireball->txt_desc()->width(), static_cast<float>(item::DESC_WIDTH_NARROW));
  EXPECT_TRUE(shown(fireball->btn_question().get()));

  EXPECT_TRUE(shown(heal->btn_buy().get()));
  EXPECT_FALSE(shown(heal->btn_buy_with_material().get()));
  EXPECT_EQ(str(heal->btn_buy()->txt_price()), "100스타스톤") << "the buy button names its currency";
  EXPECT_TRUE(shown(heal->img_line().get()));

  EXPECT_TRUE(capture("skill_shop_conditions_unmet.png"));

  (void)contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(20, 1501, false);
  // Stage 1501 is one above the 1,500 that skill 10 asks for and well past the 100 of skill 17, so
  // both conditions are now met. The page is given its info again so that its rows take up the new
  // stage.
  shop->set_info({});
  // Rows are looked up again after each refill instead of reusing the earlier pointers, which
  // belong to the list as it was before.
  fireball = shop->shop_list()->get_item_using_skill_index(10);
  ASSERT_NE(fireball, nullptr);
  EXPECT_TRUE(shown(fireball->btn_buy().get()));
  EXPECT_FALSE(shown(fireball->condition_group().get()));
  EXPECT_EQ(str(fireball->btn_buy()->txt_price()), "400스타스톤");
  // Monster skills first, so that its row is among the rows on screen.
  shop->list_holder()->make_list(home_->atlas(), ui::common::align_btn::obj::align_data(3, 1));
  ball = shop->shop_list()->get_item_using_skill_index(17);
  ASSERT_NE(ball, nullptr);
  // The two buy buttons exclude each other: a skill that also costs material shows only the
  // material button, and skill 10 above shows only the plain one.
  EXPECT_TRUE(shown(ball->btn_buy_with_material().get()));
  EXPECT_FALSE(shown(ball->btn_buy().get()));
  EXPECT_EQ(ball->btn_buy_with_material()->material_count(), 2);
  EXPECT_TRUE(capture("skill_shop_conditions_met.png"));
}

// The home's joins are the one way a row's question button opens its detail: a skill's detail,
// a monster skill's card, each of the row tapped (not of the row the join answers for).
TEST_F(skill_shop_test, a_rows_question_button_opens_the_detail_of_its_own_skill) {
  (void)contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(20, 1501, false);
  auto* shop = open_shop();
  ASSERT_NE(shop, nullptr);
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  // Pairs the skill whose row is tapped with the popup kind that has to open for it.
  struct tapped {
    int32_t skill;
    unsigned opens;
  };
  // The monster skill comes last because its pass re-sorts the list; the two passes before it
  // still use the order the shop opened with.
  for (const auto& c : {tapped{10, popup_enums::POPUP_SKILL_DETAIL}, tapped{4, popup_enums::POPUP_SKILL_DETAIL},
                        tapped{17, popup_enums::POPUP_MONSTER_SKILL_CARD}}) {
    // Monster skills first for the monster row, so that it is among the rows on screen.
    if (c.opens == popup_enums::POPUP_MONSTER_SKILL_CARD)
      shop->list_holder()->make_list(home_->atlas(), ui::common::align_btn::obj::align_data(3, 1));
    // The lookup has to follow the re-sort above, so that the row tapped belongs to the list now
    // on screen.
    item* row = shop->shop_list()->get_item_using_skill_index(c.skill);
    ASSERT_TRUE(row && row->btn_question()) << c.skill;
    tap(*row->btn_question());
    run(700);
    // The manager hands back the window by its general type, so it is cast to the expected class
    // below to read which skill it was opened for. Skills 10 and 4 share one popup kind, and only
    // skill_index() tells their windows apart.
    auto w = popups.get_popup(c.opens);
    ASSERT_TRUE(w && popups.is_show(c.opens)) << c.skill;
    if (c.opens == popup_enums::POPUP_SKILL_DETAIL)
      EXPECT_EQ(std::dynamic_pointer_cast<contents::skill::ui::skill_detail::skill_detail>(w)->skill_index(), c.skill);
    else
      EXPECT_EQ(
          std::dynamic_pointer_cast<contents::skill::ui::monster_skill_card::monster_skill_card>(w)->skill_index(),
          c.skill);
    (void)popups.hide(c.opens);
    // Gives the hidden window time to go before the next pass, which may expect the same kind to
    // open again.
    run(700);
  }
}

// on_buy() is the tap on the button and stops at the question, while buy() is the purchase itself.
// The test calls buy() directly in place of pressing the confirm button.
TEST_F(skill_shop_test, buying_asks_first_and_a_bought_skill_leaves_the_list) {
  give_stones(1000);
  auto* shop = open_shop();
  item* heal = shop->shop_list()->get_item_using_skill_index(4);
  ASSERT_NE(heal, nullptr);
  heal->on_buy();
  run(700);
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(learned().get_info(4), nullptr) << "nothing bought before the confirmation";
  heal->buy();
  EXPECT_NE(learned().get_info(4), nullptr);
  // 1000 stones less the price of 100 leaves 900.
  EXPECT_DOUBLE_EQ(stones(), 900);
  // The purchase refills the list, so the row is looked up by its skill again and heal is not used
  // after buy().
  EXPECT_EQ(shop->shop_list()->get_item_using_skill_index(4), nullptr) << "take_skill refilled the list";
}

TEST_F(skill_shop_test, the_skill_tutorial_offers_skill_four_free_and_ends_on_another_row) {
  // Set before the shop opens, so that the rows are already built with the tutorial playing and
  // skill 4 is priced at 0 instead of 100.
  tutorial_->playing = 10;
  auto* shop = open_shop();
  item* heal = shop->shop_list()->get_item_using_skill_index(4);
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(str(heal->btn_buy()->txt_price()), "0스타스톤");
  heal->on_buy();
  EXPECT_NE(learned().get_info(4), nullptr) << "bought at once, without confirmation";
  // Taking the offered skill keeps the tutorial running; it is the tap on another row below that
  // ends it.
  EXPECT_EQ(tutorial_->ended, 0);
  shop->shop_list()->get_item_using_skill_index(10)->on_buy();
  EXPECT_EQ(tutorial_->ended, 1);
  // The tap that ends the tutorial buys nothing, and it comes while skill 10 still has its stage
  // condition unmet.
  EXPECT_EQ(learned().get_info(10), nullptr);
}

// Each request goes out through the fake's event hub, and the page that answers passes its object
// to next_step_using_obj, which stores it in pointed. The checks compare addresses, so the very
// object on screen has to be handed over, not one that looks like it.
TEST_F(skill_shop_test, the_skill_tutorial_is_pointed_at_the_tabs_the_buy_button_the_row_and_the_close_button) {
  tutorial_->playing = 10;
  auto* shop = open_shop();
  auto manage = home_->manage();
  tutorial_->request(44);
  // The cast turns the tab item into its display_object part, the pointer type that the fake
  // stores.
  EXPECT_EQ(tutorial_->pointed,
            dynamic_cast<const platform::display_object*>(manage->tabs()->get_item(tab_list::TAB_SHOP)));
  tutorial_->request(45);
  EXPECT_EQ(tutorial_->pointed, shop->shop_list()->get_item_using_skill_index(4)->btn_buy().get());
  // Skill 4 has to be bought here, otherwise the owned page opened next would have no row for the
  // later steps to point at.
  shop->shop_list()->get_item_using_skill_index(4)->on_buy();
  ASSERT_TRUE(manage->tabs()->reset(tab_list::TAB_HAVE));
  tutorial_->request(46);
  EXPECT_EQ(tutorial_->pointed,
            dynamic_cast<const platform::display_object*>(manage->tabs()->get_item(tab_list::TAB_HAVE)));
  // current_page() now answers with the owned page, since the tab was switched above; shop must
  // not be expected to answer from here on.
  auto* have = dynamic_cast<contents::skill::ui::skill_manage::skill_have_page*>(manage->current_page());
  ASSERT_NE(have, nullptr);
  auto* row = have->have_list()->get_item_using_skill_index(4);
  ASSERT_NE(row, nullptr);
  tutorial_->request(41);
  EXPECT_EQ(tutorial_->pointed, row->pic().get());
  tutorial_->request(42);
  EXPECT_EQ(tutorial_->pointed, row->btn_equip().get());
  tutorial_->request(30);
  EXPECT_EQ(tutorial_->pointed, manage->btn_close().get());
  EXPECT_EQ(tutorial_->ended, 0);
  // The shop page is hidden now: only a shown page answers. Without the tutorial's row the
  // owned page ends the tutorial.
  learned().reset();
  // The learned skills have just been emptied, and the page keeps its old rows until it is given
  // its info again.
  have->set_info({});
  tutorial_->request(41);
  EXPECT_EQ(tutorial_->ended, 1);
}

// The shortage is found before anything is paid: the message appears, the skill stays unlearned
// and all 1000 stones remain. The stage is 101, one above the 100 that skill 17 asks for, so the
// material is the one thing lacking.
TEST_F(skill_shop_test, a_row_short_of_its_material_says_so_after_the_confirmation) {
  give_stones(1000);
  logic::services::registry::install<logic::services::material_service>(
      std::make_shared<logic::services::null_material_service>());
  (void)contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(20, 101, false);
  auto* shop = open_shop();
  // The material service was replaced before the shop opened, so the row is built and bought
  // against the same service.
  item* ball = shop->shop_list()->get_item_using_skill_index(17);
  ASSERT_NE(ball, nullptr);
  ball->buy();
  run(700);
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_EQ(learned().get_info(17), nullptr);
  EXPECT_DOUBLE_EQ(stones(), 1000);
}

}  // namespace
}  // namespace vesk::popups_test

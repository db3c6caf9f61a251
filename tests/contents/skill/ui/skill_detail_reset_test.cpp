// The skill detail window (kind 91) and the reset confirmation (kind 107).
#include <gtest/gtest.h>

#include <string>

#include "contents/skill/ui/skill_detail/skill_detail.h"
#include "contents/skill/ui/skill_reset_confirm/skill_reset_confirm.h"
#include "contents/skill/ui/skill_screens_fixture.h"
#include "contents/skill/ui/widget/skill_widgets.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::skill::ui::skill_detail::skill_detail;
using contents::skill::ui::skill_reset_confirm::skill_reset_confirm;

// Both windows are driven through the shared fixture: skills are learned or stones given first,
// then the window is opened by kind with the skill index, and its texts and buttons are read back.
// The detail tests follow the price from an unowned skill to its next level, and the cases where
// no purchase is offered. The reset tests read the refund text and try each way of leaving the
// confirmation. A window of one kind is hidden and given run(700) before that kind is opened
// again.
class skill_detail_reset_test : public skill_screens_fixture {};

TEST_F(skill_detail_reset_test, an_unowned_skill_offers_its_price_and_then_the_next_level) {
  give_stones(1000);
  // Opened as the battle's passive-skill icon opens it: the index as a JSON number.
  auto w = open_kind<skill_detail>(popup_enums::POPUP_SKILL_DETAIL, std::any(nlohmann::json(4)));
  ASSERT_FALSE(gone(w));
  EXPECT_EQ(w->skill_index(), 4);
  // An unowned skill is presented as level 1 of its cap.
  EXPECT_EQ(str(w->txt_level()), "- " + text("LV") + "1/30");
  EXPECT_EQ(str(w->line()->txt_current()), "- 15%");
  EXPECT_EQ(str(w->line()->txt_next()), "15.5%");
  ASSERT_TRUE(shown(w->action().get()));
  EXPECT_EQ(str(w->action()->txt_price()), "100");
  EXPECT_GT(w->txt_level()->y(), w->txt_desc()->y() + 20) << "the level line follows the description";
  EXPECT_TRUE(capture("skill_detail_91.png"));
  // The window stays open during the purchase, and the test does not refresh it. The price moving
  // from 100 to 120 therefore shows that it follows the purchase by itself.
  ASSERT_EQ(skills().buy(skills().get_skill_hero_data_using_skill_index(4).get()), 99);
  EXPECT_EQ(str(w->action()->txt_price()), "120") << "take_skill refreshed the window";
}

TEST_F(skill_detail_reset_test, the_action_button_hides_at_the_cap_and_for_unmet_conditions) {
  learn(3, 10);
  auto w = open_kind<skill_detail>(popup_enums::POPUP_SKILL_DETAIL, std::any(int32_t{3}));
  EXPECT_EQ(str(w->txt_level()), "- " + text("LV") + "10/10");
  EXPECT_FALSE(shown(w->action().get()));
  // At the cap there is no next level to compare with, so the value line goes as well.
  EXPECT_FALSE(shown(w->line()->txt_current().get()));
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_SKILL_DETAIL);
  run(700);
  // Skill 10 asks a best main stage above 1,500: nothing to buy here yet.
  auto w2 = open_kind<skill_detail>(popup_enums::POPUP_SKILL_DETAIL, std::any(int32_t{10}));
  EXPECT_FALSE(shown(w2->action().get()));
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_SKILL_DETAIL);
  run(700);
  // No record: the window closes at once.
  auto w3 = open_kind<skill_detail>(popup_enums::POPUP_SKILL_DETAIL, std::any(int32_t{9999}));
  EXPECT_TRUE(gone(w3));
}

TEST_F(skill_detail_reset_test, the_reset_confirmation_shows_the_whole_refund_and_closes_only_on_its_buttons) {
  // Skill 10 at level 3: 400 + 480 + 560.
  learn(10, 3);
  auto w = open_kind<skill_reset_confirm>(popup_enums::POPUP_SKILL_RESET_CONFIRM, std::any(int32_t{10}));
  ASSERT_FALSE(gone(w));
  EXPECT_NE(str(w->txt_desc()).find("1,440"), std::string::npos) << str(w->txt_desc());
  EXPECT_NE(str(w->txt_title()).find(text("LV") + "3"), std::string::npos);
  EXPECT_TRUE(capture("skill_reset_confirm_107.png"));
  tap_at(5, 5);
  run(700);
  EXPECT_FALSE(gone(w)) << "a tap outside does nothing";
  w->on_yes();  // offline: the reset is refused
  run(700);
  EXPECT_FALSE(gone(w));
  // The refused reset leaves the skill learned and the window open, so the player can still answer
  // no.
  EXPECT_NE(learned().get_info(10), nullptr);
  // Two presses in a row must act as one close and leave the skill untouched.
  w->on_no();
  w->on_no();
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_NE(learned().get_info(10), nullptr);
}

TEST_F(skill_detail_reset_test, a_monster_skill_refund_names_its_materials_and_a_ruby_skill_resets_through_goods_57) {
  // Skill 17 at level 2: materials 2 + 4.
  learn(17, 2);
  // The refund text comes from a static function, so no window is opened here.
  const std::string desc = skill_reset_confirm::str_refund(17);
  EXPECT_NE(desc.find("6"), std::string::npos) << desc;
  EXPECT_NE(desc.find("\n"), std::string::npos) << "a second line for the materials";
  int32_t pay = -1;
  double price = 0;
  // The pay type and price are output arguments; their starting values of -1 and 0 differ from the
  // expected ones, so a call that wrote nothing would fail.
  ASSERT_TRUE(skills().get_skill_reset_shop_data(4, pay, price));
  EXPECT_EQ(pay, 1);
  EXPECT_DOUBLE_EQ(price, 1500);
  ASSERT_TRUE(skills().get_skill_reset_shop_data(1, pay, price));
  EXPECT_DOUBLE_EQ(price, 1000);
}

}  // namespace
}  // namespace vesk::popups_test

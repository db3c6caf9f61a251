// The monster skill card (kind 32): the monster's level, stats and model, the side panel
// with all stats, and the group a tap outside is measured against.
#include "contents/skill/ui/monster_skill_card/monster_skill_card.h"

#include <gtest/gtest.h>

#include <string>

#include "contents/skill/ui/monster_skill_special_ability/monster_skill_special_ability.h"
#include "contents/skill/ui/skill_screens_fixture.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/ui/stat/stat_group.h"
#include "obj/unit/ui/stat/stat_item.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::skill::ui::monster_skill_card::monster_skill_card;
using contents::skill::ui::monster_skill_card::monster_skill_card_detail;

class monster_skill_card_test : public skill_screens_fixture {};

TEST_F(monster_skill_card_test, an_unlearned_monster_skill_shows_level_one_and_its_base_ratios) {
  auto w = open_kind<monster_skill_card>(popup_enums::POPUP_MONSTER_SKILL_CARD, std::any(int32_t{17}));
  ASSERT_FALSE(gone(w));
  auto card = w->card();
  EXPECT_EQ(str(card->txt_level()), "1");
  const auto* row = skills().get_data(17)->monster_data().get();
  // Attack first: its base ratio as a percentage, the value a whole number.
  const std::string attack = str(card->stats()->row(0));
  EXPECT_NE(attack.find("(" + std::to_string(static_cast<int>(row->get_ratio(0) * 100 + 0.5)) + "%)"),
            std::string::npos)
      << attack;
  EXPECT_EQ(attack.find('.'), std::string::npos) << attack;
  EXPECT_FALSE(str(card->txt_name()).empty());
  // The group is the card's nominal size less its bottom margin, so a tap on the card does
  // not close it.
  EXPECT_DOUBLE_EQ(w->group_height(), monster_skill_card_detail::HEIGHT - 70);
  tap(*card->txt_name());
  run(700);
  EXPECT_FALSE(gone(w));
  EXPECT_TRUE(capture("monster_skill_card_32.png"));
}

// The card's join is the one way its special ability button opens that window, given the
// card's skill.
TEST_F(monster_skill_card_test, the_special_ability_button_opens_the_abilities_of_the_cards_skill) {
  int32_t skill = -1;
  for (int32_t s = 0; s < 200 && skill < 0; ++s)
    if (skills().has_monster_skill_special_ability(s)) skill = s;
  ASSERT_GE(skill, 0);
  auto w = open_kind<monster_skill_card>(popup_enums::POPUP_MONSTER_SKILL_CARD, std::any(skill));
  ASSERT_FALSE(gone(w));
  const auto& btn = w->card()->btn_ability();
  ASSERT_TRUE(btn && shown(btn.get()));
  tap(*btn->btn());
  run(700);
  using ability = contents::skill::ui::monster_skill_special_ability::monster_skill_special_ability;
  auto shown_window = std::dynamic_pointer_cast<ability>(
      ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY));
  ASSERT_TRUE(shown_window && !gone(shown_window));
  EXPECT_EQ(shown_window->skill_index(), skill);
}

TEST_F(monster_skill_card_test, the_stat_button_shows_hides_and_shows_the_side_panel_and_the_group_follows) {
  learn(17, 3);
  auto w = open_kind<monster_skill_card>(popup_enums::POPUP_MONSTER_SKILL_CARD, std::any(int32_t{17}));
  EXPECT_EQ(str(w->card()->txt_level()), "3");
  const double narrow = w->group_width();
  w->on_stat_click();
  ASSERT_NE(w->side_panel(), nullptr);
  EXPECT_TRUE(w->side_panel()->visible());
  EXPECT_GT(w->group_width(), narrow);
  EXPECT_EQ(str(w->side_panel()->txt_level()), text("LV") + "3");
  // The pet card's thirteen rows: DPS, the eleven stats and the normal attack type.
  const auto& rows = w->side_panel()->stat_group()->rows();
  ASSERT_EQ(rows.size(), 13U);
  EXPECT_EQ(rows.front()->stat_index(), 9998);
  EXPECT_EQ(rows.back()->stat_index(), 9997);
  for (const auto& r : rows) EXPECT_FALSE(r->txt_value()->text().empty()) << r->stat_index();
  EXPECT_TRUE(capture("monster_skill_card_32_stat.png"));
  w->on_stat_click();
  EXPECT_FALSE(w->side_panel()->visible());
  EXPECT_DOUBLE_EQ(w->group_width(), narrow);
  w->on_stat_click();
  EXPECT_TRUE(w->side_panel()->visible());
}

TEST_F(monster_skill_card_test, a_model_is_scaled_down_to_both_limits_and_never_up) {
  struct row {
    double w, h, scale;
  };
  for (const row& r : {row{100, 100, 1}, row{500, 250, 0.8}, row{800, 100, 0.5}, row{100, 400, 0.5}})
    EXPECT_DOUBLE_EQ(monster_skill_card_detail::fit_scale(400, r.w, r.h), r.scale) << r.w << "x" << r.h;
}

TEST_F(monster_skill_card_test, a_skill_without_a_monster_closes_at_once) {
  auto w = open_kind<monster_skill_card>(popup_enums::POPUP_MONSTER_SKILL_CARD, std::any(int32_t{10}));
  EXPECT_TRUE(gone(w));
}

}  // namespace
}  // namespace vesk::popups_test

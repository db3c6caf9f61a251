// The skill home (kinds 26 and 127): the card with its equipped-skill row, set switch
// and level-up panel, and the management panel's tabs.
#include "contents/skill/ui/skill_home/skill_home.h"

#include <gtest/gtest.h>

#include <string>

#include "contents/skill/ui/skill_home/card.h"
#include "contents/skill/ui/skill_home/level_up.h"
#include "contents/skill/ui/skill_manage/skill_have.h"
#include "contents/skill/ui/skill_manage/skill_manage.h"
#include "contents/skill/ui/skill_manage/skill_reset.h"
#include "contents/skill/ui/skill_screens_fixture.h"
#include "contents/skill/ui/widget/equip_skill_group.h"
#include "contents/skill/ui/widget/skill_widgets.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/ui/hero.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::skill::ui::skill_home::skill_home;
using contents::skill::ui::skill_home::skill_home_abstract;
using contents::skill::ui::skill_home::skill_home_pvp;
using contents::skill::ui::skill_manage::skill_have_page;
using contents::skill::ui::skill_manage::tab_list;

// These tests open the skill home, in its normal or PvP form, and drive its two halves: the card
// with its level-up panel and equipped row, and the management panel with its tabs. The halves are
// linked by the game manager's show-skill event, which pick sends directly and which taps on owned
// rows or equipped cells also cause. Learned skills, sets and equipment are prepared through the
// fixture's managers, mostly before the window opens. Later changes reach an open window through a
// refresh or a skill manager event, and the tests check what is then shown.
class skill_home_test : public skill_screens_fixture {
 public:
  std::shared_ptr<skill_home> open_home() { return open_kind<skill_home>(popup_enums::POPUP_SKILL_HOME); }
  static void pick(int32_t in_skill) {
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL,
                                                            std::any(in_skill));
  }
};

TEST_F(skill_home_test, the_level_up_panel_shows_values_prices_and_materials_by_level) {
  // Skill 10: ratio 1.8 + 0.01 a level, 400 + 80 a level in star stones; skill 3: a
  // duration of 3 s + 0.1 a level, capped at 10 whatever its row; skill 17: materials
  // 2 + 2 a level.
  struct row {
    int32_t skill;
    int32_t level;
    std::string level_line;
    std::string current;  // "" : no value line
    std::string next;
    double price;  // 0: no level-up button
    // Zero means the plain button is expected if there is a price; above zero, the material button
    // must take its place.
    int32_t materials;
  };
  const std::string lv = text("LV");
  // The price and the second value belong to the next level. Skill 10 at level 5 shows 1.8 + 4 x
  // 0.01 = 184%, then 185%, for 400 + 5 x 80 = 800. Skill 17 at level 1 needs 2 + 1 x 2 = 4
  // materials.
  const std::vector<row> rows = {
      {10, 1, lv + "1/50", "180%", "181%", 480, 0},
      {10, 5, lv + "5/50", "184%", "185%", 800, 0},
      {3, 1, lv + "1/10", "3" + text("TIME_SEC_BRIEF"), "3.1" + text("TIME_SEC_BRIEF"), 600, 0},
      {3, 10, lv + "10/10", "", "", 0, 0},
      {17, 1, lv + "1/50", "", "", 120, 4},
  };
  auto w = open_home();
  auto panel = w->get_card()->level_up_panel();
  for (const auto& r : rows) {
    // One window serves all rows, so the learned skills are cleared to keep an earlier row from
    // affecting the next.
    learned().reset();
    learn(r.skill, r.level);
    pick(r.skill);
    // The trace number joins skill and level: skill 10 at level 5 reads 1005 in a failure message.
    SCOPED_TRACE(r.skill * 100 + r.level);
    EXPECT_EQ(panel->skill_index(), r.skill);
    EXPECT_EQ(str(panel->txt_level()), r.level_line);
    // The description wraps inside the panel, clear of its right border.
    const auto desc = panel->stat_normal()->txt_desc()->get_bounds(panel.get());
    EXPECT_LE(desc.x + desc.width, vesk::contents::skill::ui::skill_home::level_up::WIDTH - 10);
    const auto& line = panel->stat_normal()->line();
    if (r.current.empty()) {
      EXPECT_FALSE(shown(line->txt_current().get()));
    } else {
      EXPECT_EQ(str(line->txt_current()), r.current);
      EXPECT_EQ(str(line->txt_next()), r.next);
    }
    const bool plain = shown(panel->buy_btn().get());
    const bool material = shown(panel->btn_buy_with_material().get());
    // The two buttons are alternatives; at the cap neither is shown.
    EXPECT_FALSE(plain && material);
    if (r.price == 0) {
      EXPECT_FALSE(plain || material);
    } else if (r.materials > 0) {
      ASSERT_TRUE(material);
      EXPECT_EQ(panel->btn_buy_with_material()->material_count(), r.materials);
      EXPECT_EQ(str(panel->btn_buy_with_material()->txt_price()),
                std::to_string(static_cast<int>(r.price)) + "스타스톤");
    } else {
      ASSERT_TRUE(plain);
      // The price names its currency.
      EXPECT_EQ(str(panel->buy_btn()->txt_price()), std::to_string(static_cast<int>(r.price)) + "스타스톤");
    }
  }
  // The loop ends on skill 17, so a known state with skills 10 and 80 is set up for the picture.
  learned().reset();
  learn(10);
  learn(80);
  (void)w->manage()->reset_tab();
  pick(10);
  EXPECT_TRUE(capture("skill_home_26.png"));
}

TEST_F(skill_home_test, a_monster_skill_asks_for_its_material_count_of_the_next_level) {
  // A monster skill whose monster row asks 1 + 2 a level: 3 for level 2, 5 for level 3.
  int32_t skill = -1;
  // The skill is searched by its material numbers instead of a fixed index. Indexes without a row
  // return null and are passed over.
  for (int32_t s = 0; s < 200 && skill < 0; ++s) {
    const auto row = skills().get_skill_hero_data_using_skill_index(s);
    if (row && row->need_material() && row->need_material_count() == 1 && row->need_material_count_inc() == 2)
      skill = s;
  }
  ASSERT_GE(skill, 0);
  auto w = open_home();
  auto panel = w->get_card()->level_up_panel();
  for (int32_t level : {1, 2}) {
    learned().reset();
    learn(skill, level);
    pick(skill);
    ASSERT_TRUE(shown(panel->btn_buy_with_material().get())) << level;
    EXPECT_EQ(panel->btn_buy_with_material()->material_count(), level == 1 ? 3 : 5);
    // A monster skill swaps the normal stat block for the monster one, so exactly one of the two
    // is visible.
    EXPECT_TRUE(shown(panel->stat_monster().get()));
    EXPECT_FALSE(shown(panel->stat_normal().get()));
  }
}

TEST_F(skill_home_test, the_card_names_the_heroine_by_her_dragon_hunts_and_a_refresh_empties_the_panel) {
  learn(10);
  auto w = open_home();
  auto card = w->get_card();
  EXPECT_NE(str(card->txt_name()).find(text("HERO_JOB1") + " '"), std::string::npos) << str(card->txt_name());
  // The symbol is half transparent while no dragon hunt is recorded, and becomes opaque after the
  // first.
  EXPECT_FLOAT_EQ(card->img_symbol()->alpha(), 0.5F);
  pick(10);
  // The panel must hold a skill before the refresh, or the later check for -1 would prove nothing.
  ASSERT_EQ(card->level_up_panel()->skill_index(), 10);
  // The count changes behind the open card, which picks it up in the refresh on the next line.
  missions_->dragon_hunts = 1;
  ASSERT_TRUE(card->refresh());
  EXPECT_NE(str(card->txt_name()).find(text("HERO_JOB2") + " '"), std::string::npos);
  EXPECT_FLOAT_EQ(card->img_symbol()->alpha(), 1.0F);
  EXPECT_EQ(card->level_up_panel()->skill_index(), -1) << "a card refresh clears the panel";
  EXPECT_FALSE(shown(card->level_up_panel()->buy_btn().get()));
  EXPECT_TRUE(shown(card->level_up_panel()->txt_help().get()));
}

TEST_F(skill_home_test, each_card_shows_the_heroine_made_for_screens_in_its_own_set) {
  struct row {
    unsigned kind;
    std::any arg;
    int32_t set_index;
  };
  // The normal home is opened without an argument and its model carries set -1; the PvP home
  // passes its set, and the model must carry that same 3.
  for (const row& r :
       {row{popup_enums::POPUP_SKILL_HOME, {}, -1}, row{popup_enums::POPUP_SKILL_HOME_PVP, std::any(int32_t{3}), 3}}) {
    SCOPED_TRACE(r.kind);
    // Both kinds are held through their common base, so one loop body checks either card.
    auto w = open_kind<skill_home_abstract>(r.kind, r.arg);
    ASSERT_TRUE(w && w->get_card());
    const auto& model = w->get_card()->model();
    ASSERT_TRUE(model && model->make_data());
    EXPECT_TRUE(model->is_for_ui());
    EXPECT_EQ(model->make_data()->equipment_set_index(), r.set_index);
    EXPECT_EQ(model->parent(), w->get_card().get());
    // Each window is closed before the next kind opens, so the two homes do not overlap.
    w->hide(false);
    run(700);
  }
}

TEST_F(skill_home_test, the_set_switch_wraps_between_sets_one_and_three_and_refreshes_the_card) {
  auto w = open_home();
  // The set switch is reached through the concrete card type, so the card returned by the window
  // is cast first.
  auto* card = dynamic_cast<contents::skill::ui::skill_home::card*>(w->get_card().get());
  ASSERT_NE(card, nullptr);
  auto changer = card->set_changer();
  EXPECT_EQ(str(changer->txt()), "세트 1");
  learn(10);
  // Filling the panel first makes its emptying a visible sign that the set change refreshed the
  // card.
  pick(10);
  changer->on_left();
  // Set indexes start at 0 and labels at 1. Going left from index 0 wraps to 2, shown as set 3;
  // going right from there wraps back to 0.
  EXPECT_EQ(sets().current_set_index(), 2);
  EXPECT_EQ(str(changer->txt()), "세트 3");
  EXPECT_EQ(card->level_up_panel()->skill_index(), -1) << "the set change refreshed the card";
  changer->on_right();
  EXPECT_EQ(sets().current_set_index(), 0);
  EXPECT_EQ(str(changer->txt()), "세트 1");
}

TEST_F(skill_home_test, the_equipped_row_puts_the_passive_slot_first_and_unequips_the_selected_cell) {
  learn(10);
  learn(80);
  // Skill 10 goes into slot 1 and the other slots stay empty. The cell for slot 1 is the one
  // selected and emptied below.
  ASSERT_TRUE(skills().set_equip(1, 10, -1, false, false, false));
  auto w = open_home();
  auto group = w->get_card()->equip_group();
  std::vector<int32_t> order;
  for (const auto& c : group->items()) order.push_back(c->slot());
  // Items are listed in display order, so a cell is looked up by slot number and not by its
  // position.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 0, 1, 2}));
  auto* passive = group->get_item_using_slot(3);
  EXPECT_FLOAT_EQ(passive->pic()->alpha(), 0.5F) << "passive slot not bought";
  passive->on_tap();
  run(700);
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM))
      << "the passive-slot purchase question";
  // Ownership is changed in the record, then the purchase event is sent by hand to make the open
  // row redraw the slot as available.
  ASSERT_TRUE(learned().set_has_passive_slot(true, false));
  skills().dispatch_event_with(contents::skill::logic::skill_manager::EVENT_BUY_PASSIVE_SLOT);
  EXPECT_FLOAT_EQ(passive->pic()->alpha(), 1.0F);

  // Counting starts here, after the passive slot's tap, so only the two cell taps below are
  // measured.
  listen_hub(logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL);
  auto* cell = group->get_item_using_slot(1);
  ASSERT_EQ(cell->skill_index(), 10);
  group->get_item_using_slot(0)->on_tap();
  EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL), 0) << "an empty cell does nothing";
  // One tap does three things: it announces the skill, reveals the cell's unequip button and fills
  // the level-up panel.
  cell->on_tap();
  EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL), 1);
  EXPECT_TRUE(shown(cell->btn_unequip().get()));
  EXPECT_EQ(w->get_card()->level_up_panel()->skill_index(), 10);
  cell->on_unequip();
  // The equipment record is checked as well as the cell, since a cell that merely looked empty
  // would leave the skill equipped.
  EXPECT_EQ(skills().get_equip_index(1, -1), -1);
  EXPECT_EQ(cell->skill_index(), -1) << "the row refreshed on equip_skill";
  EXPECT_FALSE(shown(cell->btn_unequip().get()));
}

TEST_F(skill_home_test, every_show_opens_the_owned_tab_and_a_tab_without_a_page_changes_nothing) {
  learn(10);
  learn(68);
  auto w = open_home();
  auto manage = w->manage();
  ASSERT_NE(manage->current_page(), nullptr);
  EXPECT_EQ(manage->current_page()->type(), tab_list::TAB_HAVE);
  auto* have = dynamic_cast<skill_have_page*>(manage->current_page());
  ASSERT_NE(have, nullptr);
  // Two skills are learned but one is listed.
  EXPECT_EQ(have->have_list()->info_index(), 1u) << "skill 68 is never listed";
  EXPECT_EQ(str(manage->txt_name()), text("SKILL_HAVE"));
  manage->on_select(2);
  // Tab 2 has no page, so the owned page stays current. The shop tab that follows shows that a
  // valid selection does switch.
  EXPECT_EQ(manage->current_page()->type(), tab_list::TAB_HAVE);
  manage->on_select(tab_list::TAB_SHOP);
  EXPECT_EQ(manage->current_page()->type(), tab_list::TAB_SHOP);
  // Selecting an owned row shows it on the card once; the same row again sends nothing.
  manage->on_select(tab_list::TAB_HAVE);
  listen_hub(logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL);
  auto* row = have->have_list()->get_item_using_skill_index(10);
  ASSERT_NE(row, nullptr);
  // The first tap selects the row and sends the event; the second finds it already selected.
  row->on_tap();
  row->on_tap();
  EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL), 1);
  EXPECT_EQ(w->get_card()->level_up_panel()->skill_index(), 10);
  // The tile names its skill, and once equipped says so on its control.
  EXPECT_EQ(str(row->txt_name()), skills().str_name(10));
  EXPECT_EQ(row->btn_equip()->text(), "장착");
  row->on_equip();
  // With no slot named, the skill lands in slot 0.
  EXPECT_EQ(skills().get_equip_index(0, -1), 10);
  // The row is looked up again after equipping, so the checks read the list's present item and not
  // the pointer taken before.
  row = have->have_list()->get_item_using_skill_index(10);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->btn_equip()->text(), "장착 중");
  // The caption's letters lie within the control.
  const auto& caption = row->btn_equip()->caption();
  // The letters' width is compared with the button's bounds inside its own control, so a caption
  // too long for the button fails.
  EXPECT_LE(caption->text_bounds().width, row->btn_equip()->btn()->get_bounds(row->btn_equip().get()).width);
  EXPECT_EQ(row->txt_name()->color(), contents::skill::ui::skill_manage::skill_have::item::EQUIPPED_COLOR);
  EXPECT_TRUE(vesk::test::layout_overlaps(vesk::test::layout_boxes(*row->layer(), nullptr)).empty());
  EXPECT_TRUE(capture("skill_have_equipped.png"));
}

TEST_F(skill_home_test, the_reset_tab_lists_learned_skills_without_a_shop_row_and_follows_each_refresh) {
  learn(10);
  learn(28);  // no skill shop row
  learn(68);
  auto w = open_home();
  auto* have = dynamic_cast<skill_have_page*>(w->manage()->current_page());
  ASSERT_NE(have, nullptr);
  EXPECT_NE(have->have_list()->get_item_using_skill_index(10), nullptr);
  // A learned skill without a shop row is absent from the owned tab, yet the reset tab below must
  // still offer it.
  EXPECT_EQ(have->have_list()->get_item_using_skill_index(28), nullptr);
  ASSERT_TRUE(w->manage()->tabs()->reset(tab_list::TAB_RESET));
  auto* reset = dynamic_cast<contents::skill::ui::skill_manage::skill_reset_page*>(w->manage()->current_page());
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->reset_list()->info_index(), 2u) << "10 and 28; never 68";
  EXPECT_NE(reset->reset_list()->get_item_using_skill_index(28), nullptr);
  // The skill is removed from the record first, and the refresh event then carries its index. In
  // the opposite order the list would be refreshed while the skill was still learned.
  ASSERT_TRUE(learned().remove_item(10));
  skills().dispatch_event_with(contents::skill::logic::skill_manager::EVENT_REFRESH, int32_t{10});
  EXPECT_EQ(reset->reset_list()->get_item_using_skill_index(10), nullptr) << "a reset skill leaves at once";
}

TEST_F(skill_home_test, the_close_button_pressed_twice_hides_once_and_steps_the_tutorial_once) {
  auto w = open_home();
  tutorial_->playing = 10;
  // The count is taken just before closing, so steps made while opening do not matter.
  const int steps = tutorial_->steps;
  w->manage()->on_close();
  w->manage()->on_close();
  // The second press comes before run(700), while the window is still on its way out, and must not
  // step the tutorial again.
  EXPECT_EQ(tutorial_->steps, steps + 1);
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(skill_home_test, the_pvp_home_empties_unowned_skills_of_set_three_and_uploads_on_close) {
  learn(17);
  learn(80);
  // Arguments here run set, slot, skill, while get_equip_index takes the slot first and then the
  // set.
  ASSERT_TRUE(sets().equip_skill(3, 2, 17, false));
  ASSERT_TRUE(sets().equip_skill(3, 3, 80, false));
  // Skill 80 is removed only after it was equipped, which leaves set 3 pointing at a skill the
  // player no longer has.
  ASSERT_TRUE(learned().remove_item(80)) << "a skill no longer learned";
  auto& etc = logic::game::game_etc_manager::getInstance();
  // The change flag is cleared so that the later check can only see a change made by opening the
  // window.
  etc.reset_change_pvp_info();
  auto w = open_kind<skill_home_pvp>(popup_enums::POPUP_SKILL_HOME_PVP, std::any(int32_t{3}));
  EXPECT_EQ(w->set_index(), 3);
  EXPECT_EQ(skills().get_equip_index(3, 3), -1);
  // Skill 17 is still learned, so the clean-up must leave its slot alone.
  EXPECT_EQ(skills().get_equip_index(2, 3), 17);
  EXPECT_EQ(w->get_card()->equip_group()->get_item_using_slot(2)->skill_index(), 17);
  // Emptying slot 3 altered the PvP set, so opening alone marks it as changed, and closing clears
  // the mark.
  EXPECT_TRUE(etc.did_change_pvp_info());
  EXPECT_TRUE(capture("skill_home_pvp_127.png"));
  w->manage()->on_close();
  run(700);
  EXPECT_FALSE(etc.did_change_pvp_info()) << "the last PvP window to close uploads";
}

}  // namespace
}  // namespace vesk::popups_test

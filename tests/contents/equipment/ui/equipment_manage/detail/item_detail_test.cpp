// The item detail of the heroine's equipment panel: the name and badge at each level,
// the set effect button, the checks before a sale, a disassembly or an album placing,
// and equipping in the PvP loadout.
#include <gtest/gtest.h>

#include <algorithm>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/equipment_manage/detail/detail.h"
#include "contents/equipment/ui/equipment_manage/hero_equipment_fixture.h"
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::hero_equipment_screens_test {
namespace {

using common_lib::popup::popup_enums;

constexpr int32_t WEAPON_A = 45;
constexpr int32_t WEAPON_UNIQUE = 56;

class item_detail_test : public hero_equipment_fixture {
 protected:
  const contents::equipment::ui::equipment_manage::detail::detail& detail() const { return *panel_->item_detail(); }
  void press(const std::shared_ptr<ui::util::gpu::text_button>& in_btn) {
    tap(*in_btn);
    run(700);
  }
  void close_common() {
    popups().hide(popup_enums::POPUP_COMMON);
    run(700);
  }
};

TEST_F(item_detail_test, name_badge_and_set_button_follow_the_item) {
  open_panel(false);
  const int32_t set_sword = add_item(SET_WEAPON);
  const int32_t a_sword = add_item(WEAPON_A);
  item(a_sword)->set_reinforcement_lv(7);
  const std::string a_name = eq().get_name(WEAPON_A);

  ASSERT_TRUE(panel_->show_detail(set_sword));
  EXPECT_EQ(detail().content()->txt_name()->text(), eq().get_name(SET_WEAPON)) << "level 0: the bare name";
  EXPECT_EQ(detail().badge()->txt_value()->text(), "+0");
  EXPECT_TRUE(detail().btn_set()->visible());
  EXPECT_EQ(detail().content()->txt_title()->text(), text("EQUIPMENT_INFO"));

  ASSERT_TRUE(panel_->show_detail(a_sword));
  EXPECT_EQ(detail().content()->txt_name()->text(), a_name + " +7");
  EXPECT_EQ(detail().badge()->txt_value()->text(), "+7");
  EXPECT_FALSE(detail().btn_set()->visible()) << "grade A has no set effect";
}

// The upper area holds three columns under the name row: the picture with the badge under
// it and the equip and lock buttons, the stats in the middle, the other five buttons at
// the right edge. The buttons are the panel's own frames, and no button covers the view.
TEST_F(item_detail_test, its_buttons_come_from_the_panels_equipment_frames_and_stand_in_three_columns) {
  using contents::equipment::ui::equipment_manage::detail::detail;
  // An atlas holding only the management panel's own button frames.
  auto sheet = platform::texture_atlas::create(ui::util::gpu::util::solid_texture(256, 256, 0x406080));
  for (const char* name :
       {"equipment/btn_equip", "equipment/btn_reinforcement", "equipment/btn_action", "equipment/btn_set"})
    sheet->add_region(name, {0, 0, 110, 42});
  auto made = detail::create(sheet, -1);
  const auto& view = made->content();
  const auto pic = view->pic()->pic_bg()->get_bounds(made.get());
  const auto badge = made->badge()->get_bounds(made.get());
  const auto stats = view->stat_group()->get_bounds(made.get());
  EXPECT_GE(badge.y, pic.y + pic.height) << "the badge under the picture, off its icon";
  EXPECT_NEAR(badge.x + badge.width, pic.x + pic.width, 0.5) << "on the picture's right edge";
  const std::vector<std::shared_ptr<ui::util::gpu::text_button>> left{made->btn_equip(), made->btn_lock()};
  const std::vector<std::shared_ptr<ui::util::gpu::text_button>> right{
      made->btn_reinforcement(), made->btn_sell(), made->btn_disassemble(), made->btn_album(), made->btn_set()};
  float below = badge.y + badge.height;
  for (const auto& btn : left) {
    ASSERT_NE(btn, nullptr);
    const auto b = btn->get_bounds(made.get());
    EXPECT_EQ(b.x, pic.x);
    EXPECT_GE(b.y, below) << "under the picture and its badge";
    EXPECT_LE(b.x + b.width, stats.x) << "left of the stats";
    below = b.y + b.height;
  }
  below = 0;
  for (const auto& btn : right) {
    ASSERT_NE(btn, nullptr);
    const auto b = btn->get_bounds(made.get());
    EXPECT_EQ(b.x + b.width, detail::AREA_WIDTH);
    EXPECT_GE(b.x, stats.x + stats.width) << "right of the stats";
    EXPECT_GE(b.y, below);
    below = b.y + b.height;
  }
  for (const auto& btn : left)
    EXPECT_LE(btn->get_bounds(made.get()).y + btn->get_bounds(made.get()).height, detail::AREA_HEIGHT);
  EXPECT_LE(below, detail::AREA_HEIGHT);
  // Each caption stands in the middle of its button, not at its top.
  for (const auto* column : {&left, &right})
    for (const auto& btn : *column) {
      btn->set_text(btn->caption()->text().empty() ? "X" : btn->caption()->text());
      const auto b = btn->btn()->get_bounds(made.get());
      auto& caption = *btn->caption();
      const auto letters = caption.text_bounds();
      const auto at = caption.get_bounds(made.get());
      EXPECT_NEAR(at.y + letters.y + letters.height / 2, b.y + b.height / 2, 3) << caption.text();
    }
  EXPECT_EQ(made->btn_set()->caption()->color(), 0x33FFFFu);
  made = platform::dispose(made);
}

// Inside the heroine's window, whose joins the disassembly and the reinforcement run.
TEST_F(item_detail_test, a_locked_or_unique_item_is_refused_before_any_removal) {
  open_panel_in_window(false);
  const int32_t locked = add_item(GRADE_B_WEAPON);
  item(locked)->toggle_lock();
  const int32_t unique = add_item(WEAPON_UNIQUE);
  ASSERT_TRUE(panel_->show_detail(locked));
  run(700);  // taps reach the panel once the window's opening has settled
  EXPECT_EQ(detail().btn_lock()->caption()->text(), text("UNLOCK"));
  for (const auto& btn : {detail().btn_sell(), detail().btn_disassemble(), detail().btn_album()}) {
    press(btn);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON)) << btn->caption()->text();
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
    close_common();
  }
  EXPECT_TRUE(blacksmith_->sold.empty());
  // Reinforcement has no lock check: its popup opens and the tutorial is told.
  press(detail().btn_reinforcement());
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_EQUIPMENT_REINFORCEMENT));
  EXPECT_EQ(tutorial_->advanced_if_playing.back(), (std::pair<int, int>{13, 13}));
  popups().hide(popup_enums::POPUP_EQUIPMENT_REINFORCEMENT);
  run(700);

  ASSERT_TRUE(panel_->show_detail(unique));
  press(detail().btn_disassemble());
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  close_common();
  press(detail().btn_sell());
  EXPECT_TRUE(blacksmith_->sold.empty());
  close_common();
}

TEST_F(item_detail_test, a_confirmed_sale_goes_to_the_forge_and_disassembly_opens_its_popup) {
  open_panel(false);
  const int32_t sword = add_item(GRADE_B_WEAPON);
  ASSERT_TRUE(panel_->show_detail(sword));
  press(detail().btn_sell());
  EXPECT_EQ(blacksmith_->sold, (std::vector<int32_t>{sword}));
  EXPECT_TRUE(detail().visible()) << "the sale's own refresh event hides the detail, not the press";
  // On the stage alone the panel's joined buttons open nothing, and the lesson is not told.
  for (const auto& btn : {detail().btn_disassemble(), detail().btn_reinforcement()}) press(btn);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_REINFORCEMENT));
  EXPECT_TRUE(std::none_of(tutorial_->advanced_if_playing.begin(), tutorial_->advanced_if_playing.end(),
                           [](const auto& in_step) { return in_step.first == 13; }));
}

TEST_F(item_detail_test, in_its_window_the_disassembly_opens_for_the_item_and_tells_the_lesson) {
  open_panel_in_window(false);
  const int32_t sword = add_item(GRADE_B_WEAPON);
  ASSERT_TRUE(panel_->show_detail(sword));
  run(700);
  press(detail().btn_disassemble());
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  EXPECT_EQ(tutorial_->advanced_if_playing.back(), (std::pair<int, int>{13, 13}));
}

// The set effect opened from each heroine window counts the pieces of that window's loadout.
TEST_F(item_detail_test, the_set_effect_counts_the_windows_loadout) {
  for (const bool pvp : {false, true}) {
    SCOPED_TRACE(pvp);
    open_panel_in_window(pvp);
    const int32_t set_sword = add_item(SET_WEAPON);
    ASSERT_TRUE(panel_->show_detail(set_sword));
    run(700);
    press(detail().btn_set());
    auto effect = std::dynamic_pointer_cast<contents::equipment::ui::set_effect::equipment_set_effect>(
        popups().get_popup(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
    ASSERT_TRUE(effect && popups().is_show(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
    EXPECT_EQ(effect->equipment_index(), SET_WEAPON);
    EXPECT_EQ(effect->set_index(), pvp ? 3 : -1);
    popups().hide(popup_enums::POPUP_EQUIPMENT_SET_EFFECT);
    panel_.reset();
    window_ = platform::dispose(window_);
    run(700);
  }
}

TEST_F(item_detail_test, the_pvp_detail_equips_in_the_pvp_loadout) {
  open_panel(true);
  const int32_t sword = add_item(GRADE_B_WEAPON);
  ASSERT_TRUE(panel_->show_detail(sword));
  EXPECT_EQ(detail().btn_equip()->caption()->text(), text("EQUIP"));
  press(detail().btn_equip());
  EXPECT_TRUE(eq().is_equipped(sword, false, false, 3));
  EXPECT_FALSE(eq().is_equipped(sword, false, false, -1)) << "the loadout in use is untouched";
  EXPECT_EQ(detail().btn_equip()->caption()->text(), text("UNEQUIP"));
  press(detail().btn_equip());
  EXPECT_FALSE(eq().is_equipped(sword, false, false, 3));
}

}  // namespace
}  // namespace vesk::hero_equipment_screens_test

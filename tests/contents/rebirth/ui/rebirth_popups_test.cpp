// The rebirth window (kind 24) and the rebirth bonus window (kind 97): what they show
// with and without points due, following the bonus while open, and the double refused
// before the curtain when the star stones are short.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/rebirth/logic/rebirth_info_manager.h"
#include "contents/rebirth/logic/rebirth_manager.h"
#include "contents/rebirth/ui/rebirth_buff/rebirth_buff.h"
#include "contents/rebirth/ui/rebirth_detail/rebirth.h"
#include "loading/loading_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::rebirth::logic::rebirth_info_manager;
using contents::rebirth::logic::rebirth_manager;
using contents::rebirth::ui::rebirth_buff::rebirth_buff;
using contents::rebirth::ui::rebirth_detail::rebirth;

// Adds to the popup fixture a way to place the player on a stage, to look up expected wording by
// its text id and to search a field for a part of its text.
class rebirth_popups_test : public popups_fixture {
 public:
  // Dungeon 20 is the main dungeon. The result is dropped, so a refused stage shows up in the
  // expectations that follow, not here.
  static void set_main_stage(int in_stage) {
    (void)contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(20, in_stage, false);
  }
  static std::string text(std::uint32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }
  // A null field counts as not containing the part, so a missing field fails the expectation
  // instead of being dereferenced here.
  static bool has(const std::shared_ptr<platform::text_field>& in_field, const std::string& in_part) {
    return in_field && in_field->text().find(in_part) != std::string::npos;
  }
};

// Stage 100 is the last one without points due: the next test finds both buttons on at 101, the
// number this caption has to name.
TEST_F(rebirth_popups_test, below_the_enable_stage_both_buttons_are_off_and_name_the_stage) {
  set_main_stage(100);
  auto w = open_kind<rebirth>(popup_enums::POPUP_REBIRTH);
  ASSERT_TRUE(w && w->btn_rebirth() && w->btn_x2());
  EXPECT_FALSE(w->btn_rebirth()->enabled());
  EXPECT_FALSE(w->btn_x2()->enabled());
  EXPECT_EQ(w->btn_rebirth()->caption()->text(),
            logic::lang::lang_manager::fill(text(logic::lang::lang_enum::REBIRTH_NOT_ENABLE), {"101"}));
  EXPECT_FALSE(w->txt_reward_amount()->visible());
  EXPECT_TRUE(has(w->txt_desc(), "스테이지 1부터")) << w->txt_desc()->text();
  EXPECT_EQ(w->txt_x2_price()->text(), "400");
  EXPECT_TRUE(capture("rebirth_popup_disabled.png"));
}

// The same window is read twice, first without a bonus and then after one arrives, so its fields
// must update without a reopening.
TEST_F(rebirth_popups_test, points_due_show_their_amount_and_follow_a_bonus_arriving_later) {
  set_main_stage(101);
  rebirth_info_manager::getInstance().set_rebirth_count(3);
  auto w = open_kind<rebirth>(popup_enums::POPUP_REBIRTH);
  ASSERT_TRUE(w && w->btn_rebirth());
  EXPECT_TRUE(w->btn_rebirth()->enabled());
  EXPECT_TRUE(w->btn_x2()->enabled());
  EXPECT_EQ(w->btn_rebirth()->caption()->text(), text(logic::lang::lang_enum::REBIRTH));
  EXPECT_TRUE(w->txt_reward_amount()->visible());
  EXPECT_TRUE(has(w->txt_reward_amount(), "13,002")) << w->txt_reward_amount()->text();
  EXPECT_TRUE(has(w->txt_count(), "3"));
  EXPECT_EQ(w->txt_reward_title()->text(), text(logic::lang::lang_enum::REBIRTH_REWARD));

  // No frame is run after this call, so the fields have to be up to date as soon as it returns.
  // 13,002 × 1.2 = 15,602.4, shown as 15,602, and the title gains the 20%.
  rebirth_manager::getInstance().set_buff_ratio(0.2);
  EXPECT_TRUE(has(w->txt_reward_amount(), "15,602")) << w->txt_reward_amount()->text();
  EXPECT_TRUE(has(w->txt_reward_title(), "20%")) << w->txt_reward_title()->text();
  EXPECT_TRUE(capture("rebirth_popup_enabled.png"));
}

// Calls start_rebirth directly, with 300 star stones against the price of 400 shown in the first
// test, then with 500 in the same window.
TEST_F(rebirth_popups_test, the_double_short_of_star_stones_is_refused_before_the_curtain) {
  set_main_stage(150);
  auto& wallet = logic::user::user_data::getInstance();
  ASSERT_TRUE(wallet.add_goods(1, 300, "test", false));
  auto w = open_kind<rebirth>(popup_enums::POPUP_REBIRTH);
  ASSERT_TRUE(w);
  w->start_rebirth(true);
  run(100);
  // The refusal has to leave nothing behind: no curtain, no doubled flag, no click held as pending
  // and no star stones taken.
  EXPECT_FALSE(loading::loading_manager::getInstance().is_show_curtain());
  EXPECT_FALSE(rebirth_info_manager::getInstance().is_x2());
  EXPECT_FALSE(w->did_click()) << "the buttons stay usable";
  EXPECT_EQ(wallet.star_stone(), 300);

  // 300 + 200 = 500 covers the price, so the same call now goes through, which also proves the
  // refused window can start again.
  ASSERT_TRUE(wallet.add_goods(1, 200, "test", false));
  w->start_rebirth(true);
  run(100);
  EXPECT_TRUE(loading::loading_manager::getInstance().is_show_curtain());
  EXPECT_TRUE(rebirth_info_manager::getInstance().is_x2());
}

TEST_F(rebirth_popups_test, the_bonus_window_shows_the_server_bonus_and_closes_without_one) {
  // No bonus has been set at this point, so this opening has to end by itself within the 100 ms
  // run.
  auto closed = open_kind<rebirth_buff>(popup_enums::POPUP_REBIRTH_BUFF);
  run(100);
  EXPECT_TRUE(gone(closed)) << "no bonus: nothing to show";

  // The ratio is shown as a percentage with one decimal: 0.1234 is 12.34%, shown as 12.3%.
  for (const auto& [ratio, shown] : std::vector<std::pair<double, std::string>>{{0.125, "12.5"}, {0.1234, "12.3"}}) {
    rebirth_manager::getInstance().set_buff_ratio(ratio);
    auto w = open_kind<rebirth_buff>(popup_enums::POPUP_REBIRTH_BUFF);
    ASSERT_TRUE(w && w->txt_ratio());
    EXPECT_TRUE(w->visible());
    EXPECT_TRUE(has(w->txt_ratio(), shown + "%")) << w->txt_ratio()->text();
    EXPECT_TRUE(has(w->txt_desc(), shown + "%"));
    if (ratio == 0.125) {
      EXPECT_TRUE(capture("rebirth_buff_popup.png"));
    }
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_REBIRTH_BUFF);
    run(700);
  }
}

}  // namespace
}  // namespace vesk::popups_test

namespace vesk::popups_test {
namespace {

// The rebirth window counts the worn ring pets as they are now: its show rebuilds their
// part of the main dungeon's global buffs, so a part left over from pets taken off goes.
TEST_F(rebirth_popups_test, the_show_rebuilds_the_ring_pet_buffs_and_outlines_the_title) {
  namespace gb = logic::global_buff;
  // A 10% bonus filed under the ring pets' part although no ring pet is worn, which is the
  // leftover the show has to drop.
  const logic::ability::ability_stat_data stale(0, 0.1, 1, -1, -1);
  ASSERT_TRUE(gb::global_buff_manager::getInstance().add(1, 20, gb::global_buff_enum::PART_EQUIPMENT_RING_PET, &stale));
  const auto gold_bonus = [] {
    return gb::global_buff_ability_manager::getInstance().get_ratio(0, 20, 1, 999, 1, -1, -1);
  };
  // Makes sure the leftover really counts first; otherwise the zero at the end would prove
  // nothing.
  ASSERT_NEAR(gold_bonus(), 0.1, 1e-12);
  // No points are due at stage 100, so the rebuild must not depend on the rebirth being possible.
  set_main_stage(100);
  auto w = open_kind<rebirth>(popup_enums::POPUP_REBIRTH);
  ASSERT_TRUE(w);
  EXPECT_EQ(gold_bonus(), 0) << "no ring pet is worn";
  EXPECT_GT(w->txt_title()->outline_width(), 0.F);
}

}  // namespace
}  // namespace vesk::popups_test

// The time-away result window (kind 43): its texts, and the doubling press paying twice
// the gold at once whatever the advert then does, once per showing.
#include "contents/offline_mode/ui/offline_mode_result.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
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
using contents::offline_mode::ui::offline_mode_result;

class offline_mode_result_test : public popups_fixture {
 public:
  std::shared_ptr<offline_mode_result> open() {
    const nlohmann::json record = {{"earn_gold", 1234.4}, {"clear_stage", 3},     {"current_stage", 1500},
                                   {"sec", 3725},         {"earn_reward_box", 2}, {"stage_clear_count", 53}};
    return open_kind<offline_mode_result>(popup_enums::POPUP_OFFLINE_MODE_RESULT, std::any(record));
  }
  double gold() const { return logic::user::user_data::getInstance().gold(); }
};

TEST_F(offline_mode_result_test, shows_the_gold_and_stages_with_both_buttons) {
  auto w = open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->txt_gold() && w->txt_desc() && w->btn_confirm() && w->btn_double());
  EXPECT_TRUE(w->visible());
  EXPECT_EQ(w->txt_gold()->text(), "1234 GOLD");
  auto& texts = logic::lang::lang_manager::getInstance();
  EXPECT_NE(w->txt_desc()->text().find("1,500"), std::string::npos) << w->txt_desc()->text();
  EXPECT_NE(w->txt_desc()->text().find(
                logic::lang::lang_manager::fill(texts.get_text_using_str("OFFLINE_MODE_DESC_REWARD_BOX"), {"2"})),
            std::string::npos);
  EXPECT_EQ(w->btn_confirm()->caption()->text(), texts.get_text(logic::lang::lang_enum::CONFIRM));
  EXPECT_EQ(w->btn_double()->caption()->text(), texts.get_text(logic::lang::lang_enum::OFFLINE_MODE_AD));
  EXPECT_TRUE(w->btn_double()->enabled());
  EXPECT_EQ(w->debug_text(), "걸린 시간 : 00일 01시간 02분 05초\n스테이지 클리어 횟수 : 53");
  EXPECT_TRUE(capture("popups_offline_mode_result.png"));
  EXPECT_EQ(gold(), 0) << "nothing is paid before a press";
}

TEST_F(offline_mode_result_test, doubling_pays_twice_at_the_press_and_confirm_adds_nothing) {
  auto w = open();
  ASSERT_TRUE(w && w->btn_double());
  tap(*w->btn_double()->btn());
  run(100);
  EXPECT_EQ(gold(), 2 * 1234.4);
  // No advert can be shown here (no server): the window stays, the pay stands.
  EXPECT_TRUE(w->is_show());
  tap(*w->btn_double()->btn());
  run(100);
  EXPECT_EQ(gold(), 2 * 1234.4) << "a second press pays nothing more";
  // The advert request's message box (no network here) stands over the window; once it
  // is closed, confirm closes the window.
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_COMMON_CONFIRM);
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_AD_EMPTY);
  run(700);
  tap(*w->btn_confirm()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(gold(), 2 * 1234.4);
}

TEST_F(offline_mode_result_test, the_back_key_or_any_close_pays_the_single_gold) {
  auto w = open();
  ASSERT_TRUE(w);
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_OFFLINE_MODE_RESULT);
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(gold(), 1234.4);
}

// A hide of every window (a re-login) takes the window down unpaid: it pays the single gold once.
// The popup manager's own clear (a test's reset) pays nothing, as quitting the game pays nothing.
TEST_F(offline_mode_result_test, a_hide_of_every_window_pays_the_single_gold_and_a_clear_nothing) {
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(open());
  EXPECT_TRUE(popups.hide_all());
  EXPECT_EQ(gold(), 1234.4);
  ASSERT_TRUE(open());
  popups.clear();
  EXPECT_EQ(gold(), 1234.4);
}

}  // namespace
}  // namespace vesk::popups_test

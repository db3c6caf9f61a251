// The arena's result popup (128) and season reward popup (130), opened the way the
// protocol opens them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_result/obj/pvp_result_rank.h"
#include "contents/pvp/ui/pvp_result/pvp_result.h"
#include "contents/pvp/ui/pvp_reward_take/pvp_reward_take.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::pvp::logic::pvp_manager;
using contents::pvp::ui::pvp_result::pvp_result;
using contents::pvp::ui::pvp_result::obj::pvp_result_rank;
using contents::pvp::ui::pvp_reward_take::pvp_reward_take;
using ui::popup::gpu::popup_manager;

// Drives the two popups through pvp_manager's show calls, which return false when they refuse
// their input, and then reads the labels of the popup that was registered. The fixture counts
// exit_ingame events on the hub, which lets the tests tell a close that leaves the battle from one
// that does not. The player's name is kept in a singleton, so SetUp stores it afresh for each
// test.
class pvp_popups : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    listen_hub("exit_ingame");
    logic::user::user_data::getInstance().set_platform_user_name("베스크팬");
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  // T has to be the class registered under in_kind; otherwise the cast yields null and the
  // caller's ASSERT ends the test.
  template <class T>
  std::shared_ptr<T> opened(unsigned in_kind) {
    run(0);
    auto w = std::dynamic_pointer_cast<T>(registered(in_kind));
    run(700);
    return w;
  }
};

TEST_F(pvp_popups, the_result_shows_the_win_and_its_close_leaves_the_battle) {
  // The arguments reappear below as the score 1,021, the change +21, rank 57 and the opponent's
  // name.
  ASSERT_TRUE(pvp_manager::getInstance().show_result(1021, 21, 57, "Bob"));
  auto w = opened<pvp_result>(popup_enums::POPUP_PVP_RESULT);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_title()->text(), "아레나 승리!");
  EXPECT_EQ(w->txt_result()->text(), "승리");
  EXPECT_EQ(w->txt_desc()->text(), "Bob과(와)의 대결에서 승리했습니다.");
  EXPECT_EQ(w->rank_row()->txt_rank()->text(), "57");
  EXPECT_EQ(w->rank_row()->txt_name()->text(), "베스크팬(나)");
  // The call above leaves out the last argument, so no time-up line is expected; the next test
  // passes true and gets one.
  EXPECT_EQ(w->txt_time_up()->text(), "");
  EXPECT_EQ(w->rank_row()->txt_score()->text(), "1,021점<font color='#00FFFF'>(+21)</font>");
  EXPECT_TRUE(capture("pvp_result_win.png"));
  ASSERT_TRUE(w->btn_confirm());
  tap(*w->btn_confirm()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
}

// Time up, and a desktop player without a platform name: the row still says whose it is.
TEST_F(pvp_popups, no_gain_is_a_loss_and_an_empty_name_leaves_the_line_blank) {
  logic::user::user_data::getInstance().set_platform_user_name("");
  // Zero falls on the losing side: red and without a plus sign, where a gain of 21 is written as
  // +21 in the other colour.
  EXPECT_EQ(pvp_result_rank::score_text(1000, 0), "1,000점<font color='#FF0000'>(0)</font>");
  EXPECT_EQ(pvp_result_rank::score_text(999, -12), "999점<font color='#FF0000'>(-12)</font>");
  // A score of -1 is refused, while a negative change such as the -12 below is accepted.
  EXPECT_FALSE(pvp_manager::getInstance().show_result(-1, 0, 1, ""));
  ASSERT_TRUE(pvp_manager::getInstance().show_result(988, -12, 60, "", true));
  auto w = opened<pvp_result>(popup_enums::POPUP_PVP_RESULT);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_result()->text(), "패배");
  EXPECT_EQ(w->txt_desc()->text(), "");
  EXPECT_EQ(w->txt_time_up()->text(), "제한 시간 300초가 끝나 남은 체력의 합으로 승패를 가렸습니다.");
  EXPECT_EQ(w->rank_row()->txt_name()->text(), "(나)");
  EXPECT_TRUE(capture("pvp_result_lose.png"));
}

TEST_F(pvp_popups, the_season_reward_shows_the_reward_and_the_record) {
  // A reward of 0 is refused even though the other values are usable.
  EXPECT_FALSE(pvp_manager::getInstance().show_reward_take_popup(0, 1000, 5, 1, 1));
  ASSERT_TRUE(pvp_manager::getInstance().show_reward_take_popup(2500, 1200, 55, 25, 10));
  auto w = opened<pvp_reward_take>(popup_enums::POPUP_PVP_REWARD_TAKE);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_reward()->text(), "피의 눈물 2,500");
  // The number of fights is not passed in; it is the sum of wins and losses, 25 + 10 = 35.
  EXPECT_EQ(w->txt_record()->text(), "점수 1,200 / 55위\n35전 25승 10패");
  EXPECT_TRUE(capture("pvp_reward_take.png"));
  back_key();
  run(700);
  EXPECT_TRUE(gone(w));
  // Closing this popup must not raise the event that the result popup's confirm button raises
  // once.
  EXPECT_EQ(hub_count("exit_ingame"), 0);
}

}  // namespace
}  // namespace vesk::popups_test

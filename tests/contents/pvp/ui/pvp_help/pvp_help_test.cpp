// The arena help (popup 129): the rules with their highlighted values, the season-reward
// table, and every opening starting on the rules.
#include "contents/pvp/ui/pvp_help/pvp_help.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/pvp/api/pvp_help_window.h"
#include "contents/pvp/ui/pvp_help/reward/obj/pvp_reward_standard_group.h"
#include "contents/pvp/ui/pvp_help/reward/obj/pvp_reward_standard_item.h"
#include "contents/pvp/ui/pvp_help/reward/pvp_help_reward.h"
#include "contents/pvp/ui/pvp_help/rule/pvp_help_rule.h"
#include "contents/pvp/ui/pvp_help/tab/tab_list.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::pvp::ui::pvp_help::pvp_help;
using contents::pvp::ui::pvp_help::reward::pvp_help_reward;
using contents::pvp::ui::pvp_help::reward::obj::pvp_reward_standard_item;
using contents::pvp::ui::pvp_help::rule::pvp_help_rule;
using help_tabs = contents::pvp::ui::pvp_help::tab::tab_list;
using ui::popup::gpu::popup_manager;

// Opens the arena help through its public API call and checks the finished popup by the texts and
// parts it exposes. Each test gets its window from open() and reaches the part on show with
// current_part(), cast to the rule or reward type. TearDown hides the popups again, because the
// popup manager is a singleton that outlives a test.
class pvp_help_popup : public popups_fixture {
 protected:
  // Looks the popup up after a zero-length run, then runs 700 more before handing it over. A
  // failed cast gives null and EXPECT does not stop the test, so callers assert the result before
  // using it.
  std::shared_ptr<pvp_help> open() {
    EXPECT_TRUE(contents::pvp::api::show_pvp_help());
    run(0);
    auto w = std::dynamic_pointer_cast<pvp_help>(registered(popup_enums::POPUP_PVP_HELP));
    run(700);
    return w;
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
};

TEST_F(pvp_help_popup, the_rules_highlight_their_values_and_the_score_changes_keep_their_signs) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_title()->text(), "도움말");
  auto rule = std::dynamic_pointer_cast<pvp_help_rule>(w->current_part());
  ASSERT_TRUE(rule);
  const std::string lit = "<font color='#00FFFF'>";
  const std::string rules = rule->txt_rule()->text();
  // Cuts out the first line by its newline. With no newline, find gives npos and substr returns
  // the whole text, so the comparison fails instead of throwing.
  EXPECT_EQ(rules.substr(0, rules.find('\n')),
            "아레나에서는 다른 플레이어의 파티와 대결합니다." + lit +
                " 전투는 자동으로 진행되며, 제한 시간 300초가 끝나면 남은 체력의 합이 더 많은 쪽이 승리합니다(같으면 "
                "도전한 쪽의 승리).</font>")
      << "the highlight follows the first text directly";
  EXPECT_NE(rules.find(lit + "'버프 인형', '동물'</font>의 효과는"), std::string::npos) << rules;
  EXPECT_NE(rules.find(lit + "액티브 스킬</font>은 아레나에서 직접 누를 수 없으며, 자동 전투가 알아서 사용합니다."),
            std::string::npos)
      << rules;
  EXPECT_NE(rules.find("\n새 시즌이 시작되면 점수가 초기화됩니다."), std::string::npos);
  const std::string score = rule->txt_score()->text();
  EXPECT_EQ(score.substr(0, score.find('\n')), "시작 점수는 " + lit + "1000점</font>입니다.")
      << "the starting score has no separator";
  // One search spans all three lines, so their order and the breaks between them are checked along
  // with the signed values.
  EXPECT_NE(score.find("나보다 순위가 높은 상대: 승리 " + lit + "+33</font> / 패배 " + lit +
                       "-11</font>\n나보다 순위가 낮은 상대: 승리 " + lit + "+13</font> / 패배 " + lit +
                       "-22</font>\n나와 순위가 같은 상대: 승리 " + lit + "+21</font> / 패배 " + lit + "-12</font>"),
            std::string::npos)
      << score;
  EXPECT_TRUE(capture("pvp_help_rule.png"));
}

TEST_F(pvp_help_popup, the_reward_table_names_each_rank_band_and_every_opening_starts_on_the_rules) {
  auto w = open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->tabs()->reset(help_tabs::TAB_REWARD));
  auto reward = std::dynamic_pointer_cast<pvp_help_reward>(w->current_part());
  ASSERT_TRUE(reward);
  EXPECT_FALSE(w->part(help_tabs::TAB_RULE)->visible());
  const auto& rows = reward->group()->items();
  // Must stop the test on a mismatch, since the loop below indexes up to row 15.
  ASSERT_EQ(rows.size(), 16u);
  struct row {
    std::size_t index;
    const char* rank;
    const char* amount;
  };
  // Samples where the band width changes: single ranks up to row 3, then 5 to 10, tens, a hundred,
  // and an open end. Row 12 lies seven tens after row 5, so it starts at 11 + 70 = 81.
  for (const auto& r : {row{0, "1위", "10,000"}, row{3, "4위", "6,000"}, row{4, "5위~10위", "5,000"},
                        row{5, "11위~20위", "4,500"}, row{12, "81위~90위", "1,000"}, row{13, "91위~100위", "700"},
                        row{14, "101위~200위", "500"}, row{15, "201위~", "250"}}) {
    EXPECT_EQ(rows[r.index]->txt_rank()->text(), r.rank) << r.index;
    EXPECT_EQ(rows[r.index]->txt_reward()->text(), r.amount) << r.index;
  }
  EXPECT_EQ(pvp_reward_standard_item::rank_text(0, 5), "") << "no rank below 1";
  EXPECT_TRUE(capture("pvp_help_reward.png"));

  // The close button works once; the next opening shows the rules again.
  tap(*w->btn_close());
  // No time runs between the two taps, so the second arrives while the first close is still under
  // way. Holding w keeps the window's memory valid for this tap and for the gone check.
  tap(*w->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
  // The first window was left on the reward tab, so starting on the rules shows that the selection
  // is not carried over.
  auto again = open();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->current_part(), again->part(help_tabs::TAB_RULE));
}

}  // namespace
}  // namespace vesk::popups_test

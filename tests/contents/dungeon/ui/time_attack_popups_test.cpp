// The time attack's reward table (popup 119, opened from the time-attack card of the
// dungeon selection) and its weekly payment notice (popup 120, on the notice layer over
// any other window), headless with their real classes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_time_attack.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_time_attack_reward/dungeon_time_attack_reward.h"
#include "contents/dungeon/ui/dungeon_time_attack_reward/list/list.h"
#include "contents/dungeon/ui/dungeon_time_attack_reward_take/dungeon_time_attack_reward_take.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/game_boot.h"
#include "support/popups_fixture.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager;
using contents::dungeon::ui::dungeon_time_attack_reward::dungeon_time_attack_reward;
using reward_row = contents::dungeon::ui::dungeon_time_attack_reward::list::item;
using contents::dungeon::ui::dungeon_time_attack_reward_take::dungeon_time_attack_reward_take;
using ui::popup::gpu::popup_manager;

// Sets up the weekly time-attack record, opens the real popups over it and reads back their rows
// and texts. The record is a singleton that the table takes its marked band and new-best sign
// from, so it is prepared before a window opens. The payment notice gets its values as an argument
// instead, and the last test reaches the table through the selection window's card, then tries to
// enter with an empty party.
class time_attack_popups : public popups_fixture {
 protected:
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    // Stages are static state too; those booted for the card test are cleared after the popups are
    // gone, so that no later test finds them.
    common_lib::stage::stage_manager::clear();
    popups_fixture::TearDown();
  }
  static dungeon_time_attack_info_manager& record() { return dungeon_time_attack_info_manager::getInstance(); }
  // A week's record above a best of earlier weeks.
  static void week(int in_this_week, int in_best) {
    // A best of earlier weeks can only be made by living through one: it is recorded as a week's
    // record and the period is then closed. For week(57, 80) that means 80, the period's end, then
    // 57. A zero skips its step, so week(0, 30) leaves a best with no record this week.
    record().clear();
    if (in_best > 0) {
      ASSERT_TRUE(record().set_record(in_best, 1));
      ASSERT_TRUE(record().period_end());
    }
    if (in_this_week > 0) {
      ASSERT_TRUE(record().set_record(in_this_week, 1));
    }
  }
  static int marked_band(const dungeon_time_attack_reward& in_w) {
    // Stays -1 when no row is marked, which is the expected result for a week without a record.
    int marked = -1;
    for (const auto& row : in_w.band_list()->rows())
      if (auto r = std::dynamic_pointer_cast<reward_row>(row); r && r->is_marked()) marked = r->band();
    return marked;
  }
};

TEST(time_attack_reward_rows, bands_read_their_range_and_band_20_is_open_ended) {
  // Bands are ten metres wide and start one above the previous end: band 19 runs from 18 * 10 + 1
  // = 181 to 190. Only the leading characters are compared; the rest of the text is left open.
  EXPECT_EQ(reward_row::str_distance(1).substr(0, 8), "1 ~ 10m ");
  EXPECT_EQ(reward_row::str_distance(19).substr(0, 11), "181 ~ 190m ");
  EXPECT_EQ(reward_row::str_distance(20).substr(0, 7), "191m ~ ");
}

TEST_F(time_attack_popups, the_table_marks_the_band_of_the_week_and_the_new_best) {
  struct row {
    int week;
    int best;
    int marked;
    bool is_new;
    const char* png;
  };
  // The bands follow (record - 1) / 10 + 1 in whole numbers, capped at 20: 57 gives 6, 10 is still
  // 1, 11 is already 2, and 250 lands in the open-ended band 20. The new sign needs a record above
  // the earlier best, so 57 shows it over 40 but not over 80.
  for (const row& r : {row{57, 80, 6, false, "time_attack_reward_band6.png"}, row{57, 40, 6, true, nullptr},
                       row{250, 0, 20, true, nullptr}, row{10, 0, 1, true, nullptr}, row{11, 0, 2, true, nullptr},
                       row{0, 30, -1, false, "time_attack_reward_empty.png"}}) {
    SCOPED_TRACE(r.week);
    week(r.week, r.best);
    auto w = open_kind<dungeon_time_attack_reward>(popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD);
    ASSERT_TRUE(w && w->band_list());
    EXPECT_EQ(w->band_list()->rows().size(), 20u);
    EXPECT_EQ(marked_band(*w), r.marked);
    EXPECT_EQ(w->record_row().txt_new->visible(), r.is_new);
    EXPECT_EQ(w->record_row().txt_reward->text().empty(), r.week == 0);
    if (r.week == 57) {
      // The reward depends on the band alone here: both rows with 57 expect the same amount,
      // whether or not the record is a new best.
      EXPECT_NE(w->record_row().txt_reward->text().find("105"), std::string::npos);
    }
    if (r.png) {
      EXPECT_TRUE(capture(r.png));
    }
    // Each round closes its table and waits until it is gone, because the next round opens the
    // same popup kind over a different record.
    back_key();
    run(700);
    EXPECT_TRUE(gone(w));
  }
}

TEST_F(time_attack_popups, the_payment_notice_shows_over_another_window_and_ignores_a_tap_outside) {
  week(57, 40);
  auto under = open_kind<dungeon_time_attack_reward>(popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD);
  ASSERT_TRUE(under);
  // The notice opens while the table is still up and must neither replace it nor close it.
  auto w = open_kind<dungeon_time_attack_reward_take>(popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD_TAKE,
                                                      nlohmann::json{{"record", 57}, {"reward_value", 12345}});
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_record()->text(), "기록 57m");
  EXPECT_EQ(w->txt_reward()->text(), "환생 포인트 12,345");
  EXPECT_NE(w->txt_title()->text().find("보상 획득"), std::string::npos);
  EXPECT_TRUE(capture("time_attack_reward_take.png"));
  // The point lies in the stage's corner, outside the notice. Only the confirm button closes it,
  // and the table beneath is still there afterwards.
  tap_at(5, 5);
  run(700);
  EXPECT_FALSE(gone(w)) << "a tap outside does nothing";
  tap(*w->btn_confirm()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_FALSE(gone(under));
}

// The time-attack card of the dungeon selection opens the reward table, and refuses the
// entry while the time-attack party holds no pet (a run without one would never start).
TEST_F(time_attack_popups, the_card_opens_the_table_and_refuses_an_empty_party) {
  namespace sel = contents::dungeon::ui::dungeon_select;
  // The time attack is built and open: only its party refuses.
  test::boot_stages([](unsigned in_id) -> std::shared_ptr<common_lib::stage::stage_abstract> {
    // Just stage 33 is built; any other id gets null.
    return in_id == 33 ? platform::make_node<common_lib::stage::stage_abstract>() : nullptr;
  });
  contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(20)->reset_stage(5, 5, 5);
  auto w = open_kind<sel::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT, 2);
  auto p = std::dynamic_pointer_cast<sel::list_page_abstract>(w->page(2));
  std::shared_ptr<sel::dungeon_special::list::contents::contents_time_attack> card;
  // The search ends at the first time-attack card. A missing page or list, or rows holding other
  // contents, leave the card null, and the assertion below reports it.
  for (std::size_t i = 0; p && p->list() && i < p->list()->item_count() && !card; ++i) {
    auto row = std::dynamic_pointer_cast<sel::dungeon_special::list::item>(p->list()->get_item(static_cast<int>(i)));
    if (row)
      card = std::dynamic_pointer_cast<sel::dungeon_special::list::contents::contents_time_attack>(row->contents());
  }
  ASSERT_TRUE(card && card->btn_reward());
  // A race by distance: the card shows the week's record and the free games, no stage.
  EXPECT_EQ(card->txt_best()->text(), "이번 주 기록 0m · 무료 입장 10/10");
  EXPECT_TRUE(capture("time_attack_card.png"));
  tap(*card->btn_reward()->btn());
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD));
  // The reward table is closed before the entry is tried, leaving the selection window as the one
  // to check.
  popup_manager::getInstance().hide(popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD);
  run(700);
  // The free games are noted before the attempt, so the comparison at the end shows that a refused
  // entry costs none.
  const int free_games = record().free_count();
  card->on_enter();
  run(300);
  auto notice = std::dynamic_pointer_cast<ui::popups::notice::notice_abstract>(registered(popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->msg(), "파티에 용병을 한 명 이상 배치해 주세요.");
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_SELECT)) << "nothing entered";
  EXPECT_EQ(record().free_count(), free_games);
}

}  // namespace
}  // namespace vesk::popups_test

// The buff doll windows: the advert offer (41) pausing the battle until any close, the
// owned doll's detail (42) with its countdown and paid extension, and the period's
// ability choice (83).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "contents/buff_doll/ui/buff_doll_ad/buff_doll_ad.h"
#include "contents/buff_doll/ui/buff_doll_detail/btn_buy.h"
#include "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail.h"
#include "contents/buff_doll/ui/buff_doll_select/buff_doll_select.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/ability_list/ability_item.h"
#include "ui/common/ability_list/ability_list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::buff_doll::logic::buff_doll_info_manager;
using contents::buff_doll::logic::buff_doll_time_manager;
using contents::buff_doll::ui::buff_doll_ad::buff_doll_ad;
using contents::buff_doll::ui::buff_doll_detail::buff_doll_detail;
using contents::buff_doll::ui::buff_doll_select::buff_doll_select;
using logic::game::game_enum;

// Drives the buff doll windows from saved state to screen. Tests that need a doll write its record
// straight into the singleton info manager, open a window by its popup kind through the fixture,
// then read the window's fields, the records, the wallet or the hub's event counts. Types 0 to 2
// are the dolls shown; a type 3 record only has to exist for the period to run. After a close the
// clock is run for 700 before the window is expected to be gone.
class doll_popups_test : public popups_fixture {
 public:
  // Owns a doll of the type with the seconds and ability (-1: none), as a save would.
  static void own(int in_type, int in_sec, int in_ability = -1, double in_ratio = 0.15) {
    // Starts from the manager's current save data, so dolls owned earlier stay and only this
    // type's entry is replaced. That lets a test hold type 3 and type 1 side by side. A failed
    // assertion here ends only this helper, not the calling test.
    nlohmann::json all = buff_doll_info_manager::getInstance().save_info();
    nlohmann::json a = nullptr;
    // Ability 0 is a real one, so the check is for 0 or more; with -1 the entry keeps a null
    // ability, as the period's record does.
    if (in_ability >= 0) a = {{"i", in_ability}, {"p", 1}, {"r", in_ratio}, {"c", -1}, {"d", -1}};
    all[std::to_string(in_type)] = {{"r_s", in_sec}, {"a", a}};
    ASSERT_TRUE(buff_doll_info_manager::getInstance().load_info(&all));
  }
  // Counts the newlines plus one, so three newlines give 4 and an empty text gives 0. A trailing
  // newline adds a line too, which is why the offer test also looks at the last character.
  static int lines(const std::string& in_text) {
    int n = in_text.empty() ? 0 : 1;
    for (char c : in_text) n += c == '\n' ? 1 : 0;
    return n;
  }
  static void hide(unsigned in_kind) { ui::popup::gpu::popup_manager::getInstance().hide(in_kind); }
};

TEST_F(doll_popups_test, the_offer_lists_the_dolls_ranges_and_pauses_the_battle_until_any_close) {
  // Both events are listened for before the first window opens and the counts are never cleared,
  // so the later expectations are running totals: 3 after the loop, 5 after two more windows.
  listen_hub(game_enum::EVENT_PAUSE);
  listen_hub(game_enum::EVENT_RESUME);
  struct row {
    int type;
    int lines;
  };
  for (const auto& r : std::vector<row>{{0, 1}, {1, 4}, {2, 3}}) {
    auto w = open_kind<buff_doll_ad>(popup_enums::POPUP_BUFF_DOLL_AD, r.type);
    ASSERT_TRUE(w && w->txt_reward());
    EXPECT_EQ(w->buff_doll_type(), r.type);
    EXPECT_EQ(lines(w->txt_reward()->text()), r.lines) << w->txt_reward()->text();
    EXPECT_NE(w->txt_reward()->text().back(), '\n');
    if (r.type == 1) {
      EXPECT_NE(w->txt_reward()->text().find("10~20"), std::string::npos) << w->txt_reward()->text();
      EXPECT_TRUE(capture("buff_doll_ad_popup.png"));
    }
    hide(popup_enums::POPUP_BUFF_DOLL_AD);
    run(700);
    EXPECT_TRUE(gone(w));
  }
  EXPECT_EQ(hub_count(game_enum::EVENT_PAUSE), 3);
  EXPECT_EQ(hub_count(game_enum::EVENT_RESUME), 3);

  // The back key and the advert button close it too, each resuming once.
  auto w = open_kind<buff_doll_ad>(popup_enums::POPUP_BUFF_DOLL_AD, 0);
  back_key();
  run(700);
  EXPECT_TRUE(gone(w));
  w = open_kind<buff_doll_ad>(popup_enums::POPUP_BUFF_DOLL_AD, 1);
  ASSERT_TRUE(w->btn_ad());
  // The second press comes before any time has run since the first. It must not resume again, or
  // the total below would be 6.
  w->on_ad();
  w->on_ad();
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count(game_enum::EVENT_PAUSE), 5);
  EXPECT_EQ(hub_count(game_enum::EVENT_RESUME), 5);

  // A type without a table entry: the window goes at once and pauses nothing.
  w = open_kind<buff_doll_ad>(popup_enums::POPUP_BUFF_DOLL_AD, 5);
  // No time is run between the opening and this check, so the window must already be gone when the
  // opening returns.
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count(game_enum::EVENT_PAUSE), 5);
  EXPECT_EQ(hub_count(game_enum::EVENT_RESUME), 5);
}

TEST_F(doll_popups_test, the_detail_offers_the_extension_only_where_it_is_sold) {
  struct row {
    const char* what;
    int type;
    int ability;
    bool period;
    bool sold;
  };
  // The rows separate two conditions. Types 0 and 1 are offered the extension outside a period and
  // not during one, while type 2 is offered it even then. The last row has no period, so its
  // ability 201 alone takes the offer away.
  const std::vector<row> rows{
      {"advert gold doll", 0, 0, false, true},
      {"gold doll of a period", 0, 0, true, false},
      {"knight doll of a period", 1, 40, true, false},
      {"advert knight doll", 1, 36, false, true},
      {"magic doll", 2, 194, true, true},
      {"magic doll, retired ability", 2, 201, false, false},
  };
  for (const auto& r : rows) {
    // own() merges into what is already held, so without this reset the type 3 record of one row
    // would put the next row in a period too.
    ASSERT_TRUE(buff_doll_info_manager::getInstance().reset());
    own(r.type, 900, r.ability);
    if (r.period) own(3, 900);
    auto w = open_kind<buff_doll_detail>(popup_enums::POPUP_BUFF_DOLL_DETAIL, r.type);
    ASSERT_TRUE(w && w->buy_btn()) << r.what;
    EXPECT_TRUE(w->visible()) << r.what;
    EXPECT_EQ(w->buy_btn()->visible(), r.sold) << r.what;
    EXPECT_EQ(w->txt_time_add()->visible(), r.sold) << r.what;
    EXPECT_FALSE(w->txt_desc()->text().empty()) << r.what;
    if (r.sold) {
      EXPECT_EQ(w->buy_btn()->txt_price()->text(), "200") << r.what;
      EXPECT_EQ(w->buy_btn()->pay_type(), 1) << r.what;
    }
    if (r.type == 0 && !r.period) {
      // 900 seconds make 15 minutes, with the seconds padded to two digits.
      EXPECT_EQ(w->txt_time()->text(), "15분 00초");
      EXPECT_TRUE(capture("buff_doll_detail_popup.png"));
    }
    hide(popup_enums::POPUP_BUFF_DOLL_DETAIL);
    run(700);
  }
  // No record of the type: nothing to show.
  ASSERT_TRUE(buff_doll_info_manager::getInstance().reset());
  auto w = open_kind<buff_doll_detail>(popup_enums::POPUP_BUFF_DOLL_DETAIL, 1);
  EXPECT_TRUE(gone(w));
}

TEST_F(doll_popups_test, the_paid_extension_adds_ten_minutes_and_nothing_once_the_doll_is_gone) {
  own(1, 900, 40, 0.15);
  auto& wallet = logic::user::user_data::getInstance();
  // 250 pays for one extension at 200 and leaves 50, too little for a second one; the shortage
  // step below depends on that.
  ASSERT_TRUE(wallet.add_goods(1, 250, "test", false));
  auto w = open_kind<buff_doll_detail>(popup_enums::POPUP_BUFF_DOLL_DETAIL, 1);
  ASSERT_TRUE(w);
  // The button only opens the confirmation. Payment happens in the static buy(), which the test
  // calls directly in place of answering that popup.
  w->on_buy();
  run(700);
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(wallet.star_stone(), 250) << "nothing is paid before the confirmation";

  buff_doll_detail::buy(1);
  const auto* doll = buff_doll_info_manager::getInstance().get_item(1);
  ASSERT_TRUE(doll);
  // 900 + 600 = 1500. The ability and its ratio are checked as well because an extension must
  // change nothing but the time.
  EXPECT_EQ(doll->remain_sec(), 1500);
  EXPECT_EQ(doll->ability_index(), 40);
  EXPECT_DOUBLE_EQ(doll->ability()->ratio(), 0.15);
  EXPECT_EQ(wallet.star_stone(), 50);
  EXPECT_EQ(w->remain_time(), 1500) << "the refresh redraws the open window";

  // Short of star stones: nothing changes.
  buff_doll_detail::buy(1);
  EXPECT_EQ(buff_doll_info_manager::getInstance().get_item(1)->remain_sec(), 1500);
  EXPECT_EQ(wallet.star_stone(), 50);

  // A confirmation answered after the doll ran out pays nothing.
  ASSERT_TRUE(wallet.add_goods(1, 500, "test", false));
  ASSERT_TRUE(buff_doll_info_manager::getInstance().remove_item(1));
  // The wallet holds 50 + 500 = 550, more than the price, so only the missing doll can be the
  // reason that nothing is taken.
  buff_doll_detail::buy(1);
  EXPECT_EQ(wallet.star_stone(), 550);
  EXPECT_FALSE(buff_doll_info_manager::getInstance().get_item(1));
}

TEST_F(doll_popups_test, the_countdown_follows_the_doll_clock_and_closes_at_zero) {
  own(0, 3, 0);
  auto& clock = buff_doll_time_manager::getInstance();
  // The clock starts before the window opens, so one second is waiting to be charged when it does:
  // 3 - 1 = 2.
  ASSERT_TRUE(clock.start_timer());
  run(1000);
  auto w = open_kind<buff_doll_detail>(popup_enums::POPUP_BUFF_DOLL_DETAIL, 0);
  ASSERT_TRUE(w);
  EXPECT_EQ(buff_doll_info_manager::getInstance().get_item(0)->remain_sec(), 2)
      << "opening charges the counted seconds";
  // An upper bound rather than an equality, since the window's own countdown may already have
  // moved below the record's 2.
  EXPECT_LE(w->remain_time(), 2);
  EXPECT_FALSE(gone(w));
  // At most 2 seconds are left, so 2500 carries the countdown past zero with a margin.
  run(2500);
  EXPECT_TRUE(gone(w)) << "the countdown reached 0";

  // A doll the last charge removed: the window does not stay.
  own(0, 1, 0);
  EXPECT_TRUE(clock.did_start_timer()) << "no charge has stopped it";
  run(1000);
  w = open_kind<buff_doll_detail>(popup_enums::POPUP_BUFF_DOLL_DETAIL, 0);
  EXPECT_TRUE(gone(w));
  EXPECT_FALSE(buff_doll_info_manager::getInstance().get_item(0));
}

TEST_F(doll_popups_test, the_choice_checks_the_current_ability_and_changes_it_while_the_period_runs) {
  // 2592000 seconds are 30 days, so neither record is near its end during the test. Removing this
  // type 3 record is what ends the period later.
  own(3, 2592000);
  own(1, 2592000, 40, 0.2);
  auto w = open_kind<buff_doll_select>(popup_enums::POPUP_BUFF_DOLL_SELECT, 1);
  ASSERT_TRUE(w && w->list());
  // A reference into the open window's own list, so the checks after a tap see the new state
  // without fetching the rows again. It must not be used once the window is gone.
  const auto& rows = w->list()->items();
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[0]->ability_index(), 40);
  EXPECT_TRUE(rows[0]->is_selected());
  EXPECT_TRUE(rows[0]->img_check()->visible());
  // The checked row takes no touch, so the current ability cannot be chosen a second time.
  EXPECT_FALSE(rows[0]->touchable());
  EXPECT_EQ(rows[0]->txt()->color(), 0x17CCC7U);
  EXPECT_FALSE(rows[1]->img_check()->visible());
  EXPECT_EQ(rows[1]->txt()->color(), 0x999999U);
  EXPECT_EQ(rows[3]->y() - rows[0]->y(), 135);
  EXPECT_TRUE(capture("buff_doll_select_popup.png"));

  // The tap replaces the ability index alone; the ratio 0.2 and the remaining seconds stay with
  // the doll.
  tap(*rows[2]);
  run(100);
  const auto* knight = buff_doll_info_manager::getInstance().get_item(1);
  EXPECT_EQ(knight->ability_index(), rows[2]->ability_index());
  EXPECT_DOUBLE_EQ(knight->ability()->ratio(), 0.2);
  EXPECT_EQ(knight->remain_sec(), 2592000);
  EXPECT_TRUE(rows[2]->is_selected());
  EXPECT_FALSE(rows[0]->is_selected());
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));

  // The period over: taps change nothing.
  ASSERT_TRUE(buff_doll_info_manager::getInstance().remove_item(3));
  // Row 1 is not the current choice, so a tap that still worked would show. Tapping row 2 would
  // leave the same ability either way and prove nothing.
  tap(*rows[1]);
  run(100);
  EXPECT_EQ(buff_doll_info_manager::getInstance().get_item(1)->ability_index(), rows[2]->ability_index());
  EXPECT_TRUE(rows[2]->is_selected());
}

}  // namespace
}  // namespace vesk::popups_test

// The trial's popups: the trial ready popup (kind 60) shut below stage 2000 and handing a
// paid direct entry over even when hidden at once, and the trial result popup (kind 89)
// naming the phases passed, closing itself without a reward list, and playing the same
// level again one level lower.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_trial_result/dungeon_trial_result.h"
#include "contents/dungeon/ui/trial_ready/trial_ready.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/fake_services.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/notice/notice.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test::trial_popups_test {

using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_info_manager;
using contents::dungeon::logic::dungeon_manager;
using contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager;
using contents::dungeon::ui::dungeon_trial_result::dungeon_trial_result;
using contents::dungeon::ui::trial_ready::trial_ready;
using logic::lang::lang_enum;
using nlohmann::json;
using ui::popup::gpu::popup_manager;

// Drives the two popups through the shared managers and reads the result from their widgets, the
// wallet and the counted hub events. A test sets the stage records, and where needed the stored
// cooldown, before it opens a popup, then taps or calls a handler and lets run() carry the work
// forward before it checks. Records, cooldowns and the popup manager are singletons that outlive a
// test, so SetUp resets the first two and TearDown hides every popup before the base fixture goes.
class trial_popups : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    // A record or cooldown left by an earlier test would change whether the door is open: a stored
    // wait for dungeon 26 alone decides between a paid entry and DIRECT_ENTER_NOT_NEEDED.
    auto& records = dungeon_info_manager::getInstance();
    (void)records.reset();
    dungeon_story_cooltime_info_manager::getInstance().clear();
    // Only goods 25 and 28 have a price here, 200. The same 200 is expected in txt_price and is
    // the exact sum added to the wallet in the paid entry test, so the three must change together.
    test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
      return in_goods == 25 || in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
    };
    // hub_count() is compared with 0 as well as with 1, so each event name has to be listened for
    // before a test starts; a count of an event nobody listens for would prove nothing.
    for (const char* e : {"enter_dungeon_trial", "ingame_set_idle_state", "event_next_stage", "exit_ingame"})
      listen_hub(e);
  }
  void TearDown() override {
    // Hiding comes first and run(0) gives it a turn while the base fixture is still up.
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  static std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }
  static std::string lv(int in_lv) { return text(lang_enum::LV) + std::to_string(in_lv); }
  // Gives all three stage values of dungeon 26, the trial, the same level. Labels show one less
  // than the record: set_trial(3) leads to lv(2) in the titles and buttons below.
  static void set_trial(int in_lv) {
    dungeon_info_manager::getInstance().get_item(26)->reset_stage(in_lv, in_lv, in_lv);
  }
  // Shows the result popup and returns it after its opening has run. The pointer is taken after
  // run(0) and before run(700), and is null if the registered popup is of another type, so callers
  // test it. EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns
  // a value.
  std::shared_ptr<dungeon_trial_result> open_result(const json& in_rewards, int in_act, bool in_succ) {
    EXPECT_TRUE(dungeon_manager::getInstance().show_dungeon_trial_result(in_rewards, in_act, in_succ));
    run(0);
    auto w = std::dynamic_pointer_cast<dungeon_trial_result>(registered(popup_enums::POPUP_DUNGEON_TRIAL_RESULT));
    run(700);
    return w;
  }
};

// Disabled, the trial door's direct entry dims its button image alone: the caption, the
// star-stone picture and the price stay opaque (the dragon stone dims the whole control).
// A tap on it says why it cannot act.
TEST_F(trial_popups, a_disabled_direct_entry_dims_only_its_button_image_and_says_why_it_cannot_act) {
  auto& records = dungeon_info_manager::getInstance();
  // Dungeon 20 holds the main stage record that opens the door. At 1500 it is under the 2000
  // needed, so the plain entry is disabled too, while the price still reads 200.
  records.get_item(20)->reset_stage(1500, 1500, 1500);
  records.get_item(23)->reset_stage(2, 2, 2);
  auto w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_use_enabled());
  EXPECT_EQ(w->btn_use()->text(), text(lang_enum::DEVILDOM_SEAL_NONE));
  EXPECT_EQ(w->txt_price()->text(), "200");
  // Serves both states: 0.5 is expected of the inner button image when disabled and 1.0 when
  // enabled, while the other four alphas stay at 1.0 in both. A failed ASSERT in here leaves only
  // the lambda, not the test.
  const auto dimmed_button_only = [](trial_ready& in_w, float in_button_alpha) {
    ASSERT_TRUE(in_w.btn_direct_enter()->btn() && in_w.img_star_stone());
    EXPECT_FLOAT_EQ(in_w.btn_direct_enter()->btn()->alpha(), in_button_alpha) << "the button image";
    EXPECT_FLOAT_EQ(in_w.btn_direct_enter()->alpha(), 1.0F) << "the control";
    EXPECT_FLOAT_EQ(in_w.btn_direct_enter()->caption()->alpha(), 1.0F) << "the caption";
    EXPECT_FLOAT_EQ(in_w.img_star_stone()->alpha(), 1.0F) << "the star stone";
    EXPECT_FLOAT_EQ(in_w.txt_price()->alpha(), 1.0F) << "the price";
  };
  // Gives an empty string when there is no notice or it is hidden, so a tap that says nothing
  // fails the text comparison instead of dereferencing null.
  const auto notice_text = [] {
    auto n = std::dynamic_pointer_cast<ui::popups::notice::notice>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE));
    return n && n->visible() ? n->msg() : std::string();
  };
  struct door_case {
    int main_best;
    uint32_t said;
  };
  // Shut below stage 2000: the tap names what opens the door. Open without a wait: the
  // plain entry is there, so nothing needs paying.
  for (const door_case& c : {door_case{1500, lang_enum::DUNGEON_TRIAL_NOT_ENABLE_CONFIRM},
                             door_case{2001, lang_enum::DIRECT_ENTER_NOT_NEEDED}}) {
    SCOPED_TRACE(c.main_best);
    // The old popup and its notice are hidden before the record changes. Otherwise the second
    // round could read the notice of the first, and would not open a popup on the new record.
    popup_manager::getInstance().hide_all();
    run(0);
    records.get_item(20)->reset_stage(c.main_best, c.main_best, c.main_best);
    w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->is_direct_enter_enabled());
    dimmed_button_only(*w, 0.5F);
    // The tap goes to the inner button although the entry is disabled: that button must still take
    // taps, or the player would never see the reason.
    tap(*w->btn_direct_enter()->btn());
    run(100);
    EXPECT_EQ(notice_text(), text(c.said));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM)) << "nothing to confirm";
    if (c.main_best == 1500) {
      EXPECT_TRUE(capture("trial_ready_disabled.png"));
    }
  }
  // Calls the handler directly on the popup opened at 2001, past the button. With no wait running
  // it must not start a run, and run(700) leaves time for a late event to show up.
  w->on_direct_enter();
  run(700);
  EXPECT_EQ(hub_count("enter_dungeon_trial"), 0);
  // Enabled while the trial's cooldown runs: the button image is fully opaque too.
  popup_manager::getInstance().hide_all();
  run(0);
  const double now = logic::game::game_manager::getInstance().current_date_sec();
  // The stored form maps the dungeon index, as a string, to the time its wait ends, here 600
  // seconds ahead. Together with the record of 2001 this is the one combination in this test that
  // enables the paid entry.
  const json stored = {{"26", now + 600}};
  ASSERT_TRUE(dungeon_story_cooltime_info_manager::getInstance().load_info(&stored));
  w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->is_direct_enter_enabled());
  dimmed_button_only(*w, 1.0F);
}

TEST_F(trial_popups, a_paid_direct_entry_is_handed_over_even_when_the_popup_is_hidden_at_once) {
  auto& records = dungeon_info_manager::getInstance();
  records.get_item(20)->reset_stage(2001, 2001, 2001);
  records.get_item(23)->reset_stage(2, 2, 2);
  const double now = logic::game::game_manager::getInstance().current_date_sec();
  const json stored = {{"26", now + 600}};
  ASSERT_TRUE(dungeon_story_cooltime_info_manager::getInstance().load_info(&stored));
  auto w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->is_direct_enter_enabled());
  // Added after the enabled check, so the door's state is seen to follow the record and the wait,
  // not the balance. Adding exactly the price makes a balance of 0 proof of one full payment.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(200, "", false));
  w->on_direct_enter();
  // No run() stands between the payment and the hiding, so the hand-over has to finish without the
  // popup being shown.
  popup_manager::getInstance().hide_all();
  run(1500);
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 0);
  EXPECT_EQ(hub_count("ingame_set_idle_state"), 1);
  EXPECT_EQ(hub_count("enter_dungeon_trial"), 1) << "a paid entry is never lost";
  // The test still holds the popup, so its handlers can be called after it was hidden. Neither may
  // send a second entry: the count stays 1.
  w->on_direct_enter();
  w->on_click_use();
  run(700);
  EXPECT_EQ(hub_count("enter_dungeon_trial"), 1);
}

TEST_F(trial_popups, the_title_names_the_phases_passed_or_the_level_lost_in_the_first_phase) {
  set_trial(3);
  // An empty array is a reward list without rewards and keeps the popup open; a null one makes it
  // close itself, as the next test shows.
  const json none = json::array();
  auto w = open_result(none, 0, false);
  ASSERT_TRUE(w);
  // With 0 phases passed the title is the failure text with the level alone. With 2 passed,
  // further down, it is the result text with the level and TRIAL_2ND.
  EXPECT_EQ(w->txt_title()->text(), logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_TRIAL_FAIL), {lv(2)}));
  EXPECT_TRUE(w->rewards()->items().empty());
  EXPECT_TRUE(w->btn_exit()->visible());
  EXPECT_FALSE(w->btn_challenge_current()->visible());
  // Closes the first result before a second popup of the same kind is opened.
  w->on_exit();
  run(700);
  const json kept = json::array({json{{"t", 19}, {"i", 0}, {"v", 4}, {"r", 1}}});
  w = open_result(kept, 2, false);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_title()->text(), logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_TRIAL_RESULT),
                                                                    {lv(2), text(lang_enum::TRIAL_2ND)}));
  // One row makes one item, whatever its amount: the row's v is 4 and the size is still 1.
  EXPECT_EQ(w->rewards()->items().size(), 1u);
  EXPECT_EQ(w->btn_challenge()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv(2)}));
  EXPECT_TRUE(capture("trial_result_popup_fail.png"));
}

TEST_F(trial_popups, without_a_reward_list_the_popup_closes_and_the_world_follows) {
  set_trial(3);
  // The call still returns true for a null list; the closing follows during run(1000) and sends
  // exit_ingame once.
  ASSERT_TRUE(dungeon_manager::getInstance().show_dungeon_trial_result(nullptr, 1, false));
  run(1000);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_TRIAL_RESULT));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
}

TEST_F(trial_popups, the_same_level_after_a_clear_at_4_lowers_the_record_to_4_and_starts_the_next_run) {
  set_trial(5);  // a clear at 4 has raised the record to 5
  const json won = json::array({json{{"t", 19}, {"i", 0}, {"v", 11}, {"r", 1}}});
  auto w = open_result(won, 4, true);
  ASSERT_TRUE(w);
  // The record already names 5: the title carries the level text of 4 and the phase.
  EXPECT_EQ(w->txt_title()->text(), logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_TRIAL_RESULT),
                                                                    {lv(4), text(lang_enum::TRIAL_3RD)}));
  // With the record at 5 this button reads lv(4), and the one for the same level reads lv(3), one
  // below the stage 4 it starts.
  EXPECT_EQ(w->btn_challenge()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv(4)}));
  EXPECT_EQ(w->btn_challenge_current()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv(3)}));
  EXPECT_TRUE(capture("trial_result_popup_clear.png"));
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  // The tap only brings up a confirmation titled with the dungeon's name. The run starts from that
  // popup's action button.
  tap(*w->btn_challenge_current()->btn()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->txt_title()->text(), dungeon_info_manager::getInstance().get_name(26));
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  // Record 5 has become 4. The next run is asked for by event_next_stage alone; an exit_ingame
  // here would mean the player was sent out of the dungeon first.
  EXPECT_EQ(dungeon_info_manager::getInstance().get_current_stage(26), 4);
  EXPECT_EQ(hub_count("event_next_stage"), 1);
  EXPECT_EQ(hub_count("exit_ingame"), 0);
}

}  // namespace vesk::popups_test::trial_popups_test

// The dragon hunt's popups: the dragon stone (kind 25) with its cooldown-gated enter
// button and the paid direct entry, and the result popup (kind 86) after a clear, a
// failure and a clear whose ring pet the full inventory refused.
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
#include "contents/dungeon/ui/dragon_stone/dragon_stone.h"
#include "contents/dungeon/ui/dungeon_dragon_result/dungeon_dragon_result.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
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
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test::dragon_popups_test {

using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_info_manager;
using contents::dungeon::logic::dungeon_manager;
using contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager;
using contents::dungeon::ui::dragon_stone::dragon_stone;
using contents::dungeon::ui::dungeon_dragon_result::dungeon_dragon_result;
using contents::dungeon::ui::trial_ready::trial_ready;
using logic::lang::lang_enum;
using nlohmann::json;
using ui::popup::gpu::popup_manager;

// Sets up an open dragon hunt with fixed prices and no cooldown, and counts the hub events through
// which the popups hand over to the game. Dungeon 20 is the main one whose stage opens the doors;
// dungeon 23 is the dragon.
class dragon_popups : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    auto& records = dungeon_info_manager::getInstance();
    (void)records.reset();
    // The main dungeon past stage 1000, the dragon not yet cleared: the first hunt is open.
    if (auto main = records.get_item(20)) main->reset_stage(1001, 1001, 1001);
    // No cooldown is running unless a case sets one with wait_ends_in().
    dungeon_story_cooltime_info_manager::getInstance().clear();
    // Only three goods have a price: 25 costs 300, 16 and 28 cost 200. Anything else has none, so
    // a popup that asked for the wrong goods would not show the expected price.
    test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
      if (in_goods == 25) return std::optional(std::make_pair(1, 300.0));
      return in_goods == 16 || in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
    };
    // hub_count() is read for these events, so they are registered before a popup can send one.
    listen_hub("enter_dungeon_dragon");
    listen_hub("enter_dungeon_trial");
    listen_hub("ingame_set_idle_state");
    listen_hub("event_next_stage");
    listen_hub("exit_ingame");
  }
  // Opens the hunt's result as the clear and fail states do and lets it settle past the
  // grant 500 ms after it opens; null when it does not open.
  std::shared_ptr<dungeon_dragon_result> open_result(const json& in_rewards, bool in_succ,
                                                     bool in_ring_pet_refused = false) {
    if (!dungeon_manager::getInstance().show_dungeon_dragon_result(in_rewards, in_succ, in_ring_pet_refused))
      return nullptr;
    // One pass lets the popup get registered before it is looked up; the 700 ms that follow carry
    // it beyond its grant.
    run(0);
    auto w = std::dynamic_pointer_cast<dungeon_dragon_result>(registered(popup_enums::POPUP_DUNGEON_DRAGON_RESULT));
    run(700);
    return w;
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  // Expected texts come from the language table by key, so a changed wording does not break the
  // cases that use it.
  static std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }
  // Loads a cooldown as saved data would hold it: the dungeon number as a text key and an absolute
  // end time, which is the game's present second plus in_sec. "23" is the dragon and "26" the
  // trial. Call it before the popup opens.
  static void wait_ends_in(double in_sec, const char* in_type = "23") {
    const double now = logic::game::game_manager::getInstance().current_date_sec();
    const json stored = {{in_type, now + in_sec}};
    ASSERT_TRUE(dungeon_story_cooltime_info_manager::getInstance().load_info(&stored));
  }
};

TEST_F(dragon_popups, the_dragon_stone_enters_at_once_without_a_running_cooldown) {
  auto w = open_kind<dragon_stone>(popup_enums::POPUP_DRAGON_STONE);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->is_use_enabled());
  EXPECT_EQ(w->btn_use()->text(), text(lang_enum::DRAGON_STONE_ENTER));
  EXPECT_FLOAT_EQ(w->btn_use()->alpha(), 1.0F);
  // The paid entry exists to skip a running cooldown. With none running there is nothing to buy,
  // so it is disabled although its price is still shown.
  EXPECT_FALSE(w->is_direct_enter_enabled());
  // The dragon stone dims its whole direct entry: the control, its star stone and price.
  EXPECT_FLOAT_EQ(w->btn_direct_enter()->alpha(), 0.5F);
  ASSERT_TRUE(w->img_star_stone());
  EXPECT_FLOAT_EQ(w->img_star_stone()->alpha(), 0.5F);
  EXPECT_FLOAT_EQ(w->txt_price()->alpha(), 0.5F);
  EXPECT_EQ(w->txt_price()->text(), "200");
  ASSERT_TRUE(w->deco());
  EXPECT_NE(w->deco()->filename().find("skeleton/worldmap/dragon_stone_deco"), std::string::npos);
  EXPECT_TRUE(capture("dragon_stone_ready.png"));
  // The first call starts the way in, and the close straight after it must neither cancel the
  // entry nor cause another one.
  w->on_click_use();
  w->on_click_close();
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 0) << "the decoration disappears first";
  // The disappear animation may already be playing or may be queued behind the present one, so
  // either place counts.
  EXPECT_TRUE(w->deco()->ani_name() == dragon_stone::ANI_NAME_DISAPPEAR ||
              w->deco()->reserved_ani() == dragon_stone::ANI_NAME_DISAPPEAR);
  run(500);
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 0);
  // Reports the end of a named animation by hand, so the case decides when the decoration is
  // finished.
  const auto end_of = [&w](const char* in_name) {
    w->deco()->dispatch_event_with(ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                   ui::gpu::decoration_complete_info{w->deco().get(), in_name});
  };
  end_of("idle");
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 0) << "only the end of disappear hands over";
  // The end of disappear is the signal for the hand-over, which sets the idle state and sends the
  // entry once each.
  end_of(dragon_stone::ANI_NAME_DISAPPEAR);
  EXPECT_EQ(hub_count("ingame_set_idle_state"), 1);
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 1) << "the second tap is ignored";
  // 3000 ms lead past the two-second fallback, which would send a second entry if the first had
  // not ended it.
  run(3000);
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 1);
  EXPECT_TRUE(gone(w));
}

// A decoration that never finishes its disappear does not hold the entry back for good.
TEST_F(dragon_popups, the_trial_door_enters_after_its_disappear_or_two_seconds_without_it) {
  // The trial needs the main dungeon above stage 2000 and the dragon cleared, which a stored level
  // of 2 stands for.
  dungeon_info_manager::getInstance().get_item(20)->reset_stage(2001, 2001, 2001);
  dungeon_info_manager::getInstance().get_item(23)->reset_stage(2, 2, 2);
  auto w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
  ASSERT_TRUE(w && w->deco());
  EXPECT_NE(w->deco()->filename().find("skeleton/worldmap/trial_ready_deco"), std::string::npos);
  // No end of the animation is reported here, so only the fallback can act: nothing after 1900 ms,
  // one entry by 2100 ms.
  w->on_click_use();
  run(1900);
  EXPECT_EQ(hub_count("enter_dungeon_trial"), 0);
  run(200);
  EXPECT_EQ(hub_count("enter_dungeon_trial"), 1);
  EXPECT_TRUE(gone(w));
}

TEST_F(dragon_popups, a_running_cooldown_counts_down_and_offers_the_paid_direct_entry) {
  wait_ends_in(600);
  auto w = open_kind<dragon_stone>(popup_enums::POPUP_DRAGON_STONE);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_use_enabled());
  EXPECT_TRUE(w->is_timer_running());
  // A little of the 600 seconds has passed by the time the text is read, and the rest is cut to
  // whole seconds, so it shows 9 minutes 59 and not 10 minutes.
  EXPECT_EQ(w->btn_use()->text(), "09분 59초") << "the time left, brief";
  EXPECT_FLOAT_EQ(w->btn_use()->alpha(), 0.5F) << "the counting button looks disabled";
  EXPECT_TRUE(w->is_direct_enter_enabled());
  EXPECT_FLOAT_EQ(w->btn_direct_enter()->alpha(), 1.0F);
  EXPECT_TRUE(capture("dragon_stone_counting.png"));
  // The paid entry's question names its price.
  w->on_click_direct_enter();
  run(700);
  auto question = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(question && question->txt_desc());
  EXPECT_EQ(question->txt_desc()->text(), "스타스톤 200개를 사용해 바로 입장하시겠습니까?");
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_COMMON_CONFIRM);
  run(700);
  // While the cooldown runs, the normal enter button does nothing even when its handler is called
  // directly.
  w->on_click_use();
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 0);
  // Short of the price: nothing is paid and the popup stays.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(199, "", false));
  int shortages = 0;
  test::fake<test::fake_shop>().on_show_cost_shortage_popup = [&shortages](int32_t) { return ++shortages > 0; };
  // This is the step behind the question, called directly. The balance is 199 against a price of
  // 200.
  w->on_direct_enter();
  run(100);
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 0);
  EXPECT_FALSE(gone(w));
  // Paid: the hand-over comes at once, and the cooldown record is left to the hunt.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(1, "", false));
  // 199 + 1 pays the price exactly. The entry is counted right after the call, with no time run,
  // so the paid way does not wait for the decoration.
  w->on_direct_enter();
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 1);
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 0);
  // Paying does not erase the cooldown: an end time is still stored after the hand-over.
  EXPECT_GT(dungeon_story_cooltime_info_manager::getInstance().get_end_sec(23), 0);
}

TEST_F(dragon_popups, an_ended_cooldown_is_removed_on_show_before_the_direct_entry_is_judged) {
  // The end lies only half a second ahead, so the cooldown is over by the time the opened popup is
  // checked.
  wait_ends_in(0.5);
  auto w = open_kind<dragon_stone>(popup_enums::POPUP_DRAGON_STONE);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->is_use_enabled());
  // -1 means that no cooldown is stored. The ended entry must go before the paid entry is judged,
  // or the popup would sell a way into a hunt that is already free.
  EXPECT_EQ(dungeon_story_cooltime_info_manager::getInstance().get_end_sec(23), -1);
  EXPECT_FALSE(w->is_direct_enter_enabled());
}

TEST_F(dragon_popups, the_dragon_stone_stays_shut_once_the_dragon_is_cleared) {
  // A cooldown is left running on purpose: the cleared dragon has to win over it, so there is no
  // countdown and no paid entry.
  wait_ends_in(600);
  auto dragon = dungeon_info_manager::getInstance().get_item(23);
  ASSERT_TRUE(dragon);
  dragon->reset_stage(2, 2, 2);
  auto w = open_kind<dragon_stone>(popup_enums::POPUP_DRAGON_STONE);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_use_enabled());
  EXPECT_EQ(w->btn_use()->text(), text(lang_enum::DRAGON_STONE_NONE));
  EXPECT_FALSE(w->is_timer_running());
  EXPECT_FALSE(w->is_direct_enter_enabled());
  EXPECT_FALSE(w->txt_lock()->visible()) << "a cleared hunt has nothing left to open";
}

TEST_F(dragon_popups, a_shut_dragon_stone_says_what_opens_it) {
  // 1000 is the last stage at which the hunt is shut and 1001 the first at which it is open; both
  // sides of the limit are tried.
  dungeon_info_manager::getInstance().get_item(20)->reset_stage(1000, 1000, 1000);
  auto w = open_kind<dragon_stone>(popup_enums::POPUP_DRAGON_STONE);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_use_enabled());
  ASSERT_TRUE(w->txt_lock());
  EXPECT_TRUE(w->txt_lock()->visible());
  EXPECT_EQ(w->txt_lock()->text(), text(lang_enum::DUNGEON_DRAGON_NOT_ENABLE_CONFIRM));
  EXPECT_TRUE(capture("dragon_stone_shut.png"));
  // The shut popup is closed before the stage changes, so the second one is opened new and reads
  // the new stage.
  w->on_click_close();
  run(700);
  dungeon_info_manager::getInstance().get_item(20)->reset_stage(1001, 1001, 1001);
  w = open_kind<dragon_stone>(popup_enums::POPUP_DRAGON_STONE);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->txt_lock()->visible()) << "an open door needs no word";
}

TEST_F(dragon_popups, the_trial_door_opens_above_stage_2000_and_reads_only_the_trials_cooldown) {
  // SetUp leaves the main dungeon at 1001, enough for the dragon but not for the trial.
  auto w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_use_enabled()) << "best 1001: the seal holds";
  EXPECT_EQ(w->btn_use()->text(), text(lang_enum::DEVILDOM_SEAL_NONE));
  EXPECT_FALSE(w->is_direct_enter_enabled());
  ASSERT_TRUE(w->txt_lock());
  EXPECT_TRUE(w->txt_lock()->visible());
  EXPECT_EQ(w->txt_lock()->text(), text(lang_enum::DUNGEON_TRIAL_NOT_ENABLE_CONFIRM))
      << "the shut door says what opens it";
  EXPECT_TRUE(capture("trial_ready_shut.png"));
  w->on_click_close();
  run(700);
  auto& records = dungeon_info_manager::getInstance();
  records.get_item(20)->reset_stage(2001, 2001, 2001);
  records.get_item(23)->reset_stage(2, 2, 2);
  // Only the trial has a cooldown here, stored under its own key, and the counting door must find
  // it there.
  wait_ends_in(600, "26");
  w = open_kind<trial_ready>(popup_enums::POPUP_TRIAL_READY);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_use_enabled());
  EXPECT_TRUE(w->is_direct_enter_enabled());
  EXPECT_FALSE(w->txt_lock()->visible()) << "an open door needs no word, even while it counts down";
  // The trial's paid entry has its own price, that of goods 25, not the dragon's 200.
  EXPECT_EQ(w->txt_price()->text(), "300");
  EXPECT_FLOAT_EQ(w->btn_direct_enter()->btn()->alpha(), 1.0F);
  EXPECT_TRUE(capture("trial_ready_counting.png"));
  // Exactly the price, so the balance of 0 below shows that it was taken once. Both doors share
  // their handling, and the event counts prove that this one sends the trial's entry only.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(300, "", false));
  w->on_direct_enter();
  EXPECT_EQ(hub_count("enter_dungeon_trial"), 1);
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 0);
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 0);
}

TEST_F(dragon_popups, the_result_of_a_clear_names_the_next_level_and_a_refused_ring_pet_is_not_listed) {
  auto dragon = dungeon_info_manager::getInstance().get_item(23);
  ASSERT_TRUE(dragon);
  dragon->reset_stage(6, 6, 6);  // a clear at 5 has raised the record to 6
  // A single reward, the ring pet. The same list is used again below with the refusal set, so only
  // that flag can explain the different result.
  const json won = json::array({json{{"t", 18}, {"i", 0}, {"v", 1}, {"r", 1}}});
  auto w = open_result(won, true);
  ASSERT_TRUE(w);
  const std::string lv = text(lang_enum::LV);
  EXPECT_EQ(w->txt_title()->text(),
            logic::lang::lang_manager::fill(text(lang_enum::DRAGON_HUNT_RESULT), {lv + "5", text(lang_enum::SUCC)}))
      << "a clear at stored level 5 (shown 4) names level 5";
  EXPECT_EQ(w->txt_desc()->text(), text(lang_enum::DRAGON_HUNT_DESC));
  EXPECT_NE(w->txt_desc()->text().find(text(lang_enum::RING_PET)), std::string::npos) << "it says what it gives";
  EXPECT_NE(w->txt_title()->text().find(text(lang_enum::SUCC)), std::string::npos);
  // Shown levels are one below the stored ones. With the record at 6 the next challenge is 6 - 1 =
  // 5, and repeating the level just cleared is 4.
  EXPECT_EQ(w->btn_challenge()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv + "5"}));
  EXPECT_EQ(w->btn_challenge_current()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv + "4"}));
  EXPECT_EQ(w->btn_challenge()->cost_text(), "200") << "offline: the price of goods 28";
  EXPECT_EQ(w->rewards()->items().size(), 1u);
  EXPECT_TRUE(capture("dragon_result_popup_clear.png"));
  // Leaving sends the exit to the world and must not start another stage.
  w->on_exit();
  run(700);
  EXPECT_EQ(hub_count("exit_ingame"), 1);
  EXPECT_EQ(hub_count("event_next_stage"), 0);

  // With the ring pet refused, the same winnings give an empty list, and the description changes
  // to the full-inventory text.
  w = open_result(won, true, true);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->rewards()->items().empty()) << "a refused ring pet is not shown as won";
  EXPECT_EQ(w->txt_desc()->text(), text(lang_enum::RING_PET_INVENTORY_FULL));
}

// At the top level the record stays at 31: the title and the challenge name 30 again, the
// same level 29.
TEST_F(dragon_popups, the_result_of_a_clear_at_the_top_level_names_30) {
  auto dragon = dungeon_info_manager::getInstance().get_item(23);
  ASSERT_TRUE(dragon);
  // The stored level cannot rise above 31, so the same reckoning as for other clears gives 31 - 1
  // = 30 for the next challenge and 29 for the current one.
  dragon->reset_stage(31, 31, 31);  // a clear at 31 leaves the record at 31
  const json won = json::array({json{{"t", 18}, {"i", 0}, {"v", 1}, {"r", 1}}});
  auto w = open_result(won, true);
  ASSERT_TRUE(w);
  const std::string lv = text(lang_enum::LV);
  EXPECT_EQ(w->txt_title()->text(),
            logic::lang::lang_manager::fill(text(lang_enum::DRAGON_HUNT_RESULT), {lv + "30", text(lang_enum::SUCC)}));
  EXPECT_EQ(w->btn_challenge()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv + "30"}));
  EXPECT_EQ(w->btn_challenge_current()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv + "29"}));
}

TEST_F(dragon_popups, the_result_of_a_failure_offers_the_lost_level_and_the_world) {
  auto dragon = dungeon_info_manager::getInstance().get_item(23);
  ASSERT_TRUE(dragon);
  // A failure does not raise the record, so the stored 7 is the level that was lost, shown as 7 -
  // 1 = 6. There is no second level to offer, and the button for the current one is hidden.
  dragon->reset_stage(7, 7, 7);
  // A failure passes null instead of a list, which has to work like an empty one.
  auto w = open_result(nullptr, false);
  ASSERT_TRUE(w);
  const std::string lv = text(lang_enum::LV);
  EXPECT_EQ(w->txt_title()->text(),
            logic::lang::lang_manager::fill(text(lang_enum::DRAGON_HUNT_RESULT), {lv + "6", text(lang_enum::FAIL)}))
      << "a failure at stored level 7 names level 6, the level lost";
  EXPECT_EQ(w->btn_challenge()->title(),
            logic::lang::lang_manager::fill(text(lang_enum::DUNGEON_STORY_ENTER), {lv + "6"}));
  EXPECT_FALSE(w->btn_challenge_current()->visible());
  EXPECT_TRUE(w->btn_exit()->visible());
  EXPECT_TRUE(w->rewards()->items().empty());
  EXPECT_TRUE(capture("dragon_result_popup_fail.png"));
  // Offline the challenge asks the session, which answers with its own message in this
  // mode without a game server; nothing is confirmed, paid or handed over.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  w->on_challenge();
  run(100);
  // The popup returns to its resting state after the refusal, so the player can still choose.
  EXPECT_EQ(w->state(), dungeon_dragon_result::STATE_NONE);
  auto said = std::dynamic_pointer_cast<ui::popups::common::common_popup>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
  ASSERT_TRUE(said && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_NE(
      said->txt_desc()->text().find(logic::lang::lang_manager::getInstance().get_text_using_str("NETWORK_REQUIRED")),
      std::string::npos)
      << said->txt_desc()->text();
  // Neither the question nor a notice may appear beside the session's own message.
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
  run(700);
  EXPECT_EQ(hub_count("event_next_stage"), 0);
  // 500 would have covered the price of 200, so the challenge was not stopped by a shortage, and
  // the untouched balance shows that nothing was taken.
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 500);
}

}  // namespace vesk::popups_test::dragon_popups_test

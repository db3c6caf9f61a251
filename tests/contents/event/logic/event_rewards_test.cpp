// The event rewards: a community event pays once on the return from its page, the
// server-confirmed takes and the new-year receipt act only on an answer of 1, and the
// shop promotions expire by the client's own clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/event/api/event_offers.h"
#include "contents/event/events_fixture.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/event_data.h"
#include "contents/event/logic/event_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/clock.h"
#include "support/equipment_fixture.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::event::logic::connect_manager;
using vesk::contents::event::logic::event_data;
using vesk::contents::event::logic::event_manager;

class event_rewards : public vesk::events_test::events_fixture {
 protected:
  // The getter's name differs from what it reads: the value is the star_up_point of the shared
  // user data, so the counts expected below are absolute and not relative to an earlier reading.
  static double star_add_items() { return vesk::logic::user::user_data::getInstance().star_up_point(); }
};

// The path under test: game_etc_manager holds the one pending event type, and
// check_event_complete() consumes it, pays the reward if one is set, and leaves a mark in the
// tutorial service.
TEST_F(event_rewards, a_community_event_pays_once_on_the_return_to_the_game) {
  auto& manager = event_manager::getInstance();
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  auto& offers = vesk::contents::event::api::offers();
  EXPECT_TRUE(offers.has_event());
  EXPECT_FALSE(offers.check_event_complete()) << "nothing pending";

  // The -1 start is no event id, so the later check fails if the refresh never arrives or carries
  // something other than an int32_t.
  int refreshed = -1;
  auto handle =
      vesk::platform::listen(manager, event_manager::EVENT_REFRESH, [&](const vesk::platform::common_event& e) {
        if (const int32_t* id = e.get<int32_t>()) refreshed = *id;
      });
  const int32_t before = cards(5);
  etc.set_deactivate_event_type(1101);
  EXPECT_TRUE(offers.check_event_complete());
  // The pending type falls back to -1 with the payment, so each case below has to set it again
  // before it asks.
  EXPECT_EQ(etc.deactivate_event_type(), -1);
  EXPECT_EQ(cards(5), before + 1) << "one ring premium card";
  EXPECT_EQ(refreshed, 1101);
  run(700);
  EXPECT_TRUE(is_show(popup_enums::POPUP_COMMON));
  EXPECT_TRUE(vesk::logic::services::tutorial().is_exist(1101));

  etc.set_deactivate_event_type(1101);
  EXPECT_FALSE(offers.check_event_complete()) << "taken already";
  EXPECT_EQ(cards(5), before + 1);

  // An event without a reward returns false just like one already taken, but it is still marked in
  // the tutorial service.
  etc.set_deactivate_event_type(1200);
  EXPECT_FALSE(offers.check_event_complete()) << "no reward set";
  EXPECT_TRUE(vesk::logic::services::tutorial().is_exist(1200));

  // With 1101 paid above, 1100 and 1102 are the rewards still open; has_event() turns false once
  // both are paid.
  etc.set_deactivate_event_type(1100);
  EXPECT_TRUE(offers.check_event_complete());
  etc.set_deactivate_event_type(1102);
  EXPECT_TRUE(offers.check_event_complete());
  EXPECT_FALSE(offers.has_event());
}

TEST_F(event_rewards, takes_and_the_new_year_receipt_act_only_on_an_answer_of_one) {
  go_online();
  auto& connect = connect_manager::getInstance();
  // A negative number is refused at the call itself, even while online.
  EXPECT_FALSE(connect.new_year_receive(-1));
  EXPECT_FALSE(connect.message_delete(-1));
  struct row {
    std::vector<std::string> reply;
    bool acts;
  };
  // The accepting row has to stay last. Nothing resets the user data or closes the popups between
  // rows, so after a "1" the ten items and both popups would still be there when a refusing row
  // expects none.
  for (const auto& r : {row{{"0"}, false}, row{{"2"}, false}, row{{}, false}, row{{"x"}, false}, row{{"1"}, true}}) {
    SCOPED_TRACE(r.reply.empty() ? "empty" : r.reply[0]);
    server_->on_reply("event_new_year_receive_req", r.reply);
    server_->on_reply("event_photo_pick_take2_req", r.reply);
    // Without this, index [0] below would read the request of an earlier row.
    server_->clear_requests();
    ASSERT_TRUE(connect.new_year_receive(3));
    ASSERT_TRUE(connect.photo_pick_take());
    ASSERT_TRUE(settle("event_photo_pick_take2_req"));
    run(700);
    EXPECT_EQ(server_->requests_named("event_new_year_receive_req")[0].field("no"), "3");
    EXPECT_EQ(is_show(popup_enums::POPUP_EVENT_NEW_YEAR), r.acts);
    EXPECT_EQ(is_show(popup_enums::POPUP_REWARD_RESULT), r.acts);
    EXPECT_EQ(star_add_items(), r.acts ? 10 : 0) << "ten star-up items, once";
  }
  EXPECT_TRUE(capture("event_new_year_take.png"));
}

TEST_F(event_rewards, the_christmas_armour_is_added_past_a_full_inventory_and_uploaded) {
  go_online();
  vesk::logic::user::user_data::getInstance().set_platform_user_id("local-1");
  vesk::test::load_equipment_tables();
  // The inventory is a shared singleton: it is emptied here to fill it from a known state, and
  // reset again at the end so that the overfull one does not reach the next test.
  vesk::contents::equipment::logic::info::equipment_info_manager::getInstance().reset(false);
  auto& grants = vesk::contents::equipment::api::inventory_grants();
  while (grants.total_size() < grants.max_count()) ASSERT_GE(grants.add_item_forced(1), 0);
  ASSERT_TRUE(grants.check_inventory_max(false));
  // Forgets what the login sent, so the version request awaited at the end can only come from
  // after this point.
  server_->clear_requests();
  ASSERT_TRUE(event_manager::getInstance().xmas_armor_take());
  EXPECT_TRUE(grants.has_item_of_equipment(203));
  // One above the limit: the take does not stop at the full inventory that an ordinary check
  // reports.
  EXPECT_EQ(grants.total_size(), grants.max_count() + 1);
  EXPECT_TRUE(settle("platform_version_get_req")) << "the forced upload begins";
  vesk::contents::equipment::logic::info::equipment_info_manager::getInstance().reset(false);
}

TEST_F(event_rewards, promotions_expire_by_the_client_clock) {
  auto& manager = event_manager::getInstance();
  auto& offers = vesk::contents::event::api::offers();
  EXPECT_FALSE(offers.get_promotion(2, 0));
  // The arguments as the checks below use them: type 2, index 1, figure 15, and last the seconds
  // left, where -1 is already expired.
  ASSERT_TRUE(manager.push(std::make_shared<event_data>(2, 1, 15, 0, -1)));
  // Same type and index with 100 seconds left: push accepts the duplicate, but lookup still
  // answers with the earlier record, figure 15.
  ASSERT_TRUE(manager.push(std::make_shared<event_data>(2, 1, 30, 0, 100)));
  ASSERT_TRUE(manager.push(std::make_shared<event_data>(2, 0, 10, 0, 0)));
  EXPECT_FALSE(manager.push(nullptr));
  ASSERT_TRUE(offers.get_promotion(2, 1));
  EXPECT_TRUE(offers.get_promotion(2, 1)->is_expired) << "the first record, expired, is the answer";
  EXPECT_EQ(offers.get_promotion(2, 1)->figure, 15);
  EXPECT_FALSE(offers.get_promotion(2, 0)->is_expired) << "0 seconds left still counts";
  // The clock counts milliseconds, so one step is enough to pass a deadline of 0 seconds. The
  // promotion is fetched again afterwards because its is_expired is a plain field.
  clock_->advance(1);
  EXPECT_TRUE(offers.get_promotion(2, 0)->is_expired);
  // The time left runs from construction: 10 seconds last through 10000 ms inclusive, and the
  // record expires at 10001.
  auto ten = std::make_shared<event_data>(3, 0, 5, 0, 10);
  clock_->advance(10000);
  EXPECT_FALSE(ten->is_expired());
  clock_->advance(1);
  EXPECT_TRUE(ten->is_expired());
}

TEST_F(event_rewards, login_rewards_take_only_the_listed_indexes) {
  auto& manager = event_manager::getInstance();
  EXPECT_FALSE(manager.login_event_reward_push(1, 500)) << "before the first reset";
  EXPECT_TRUE(manager.login_event_reward_reset());
  EXPECT_TRUE(manager.login_event_reward_push(1, 500));
  // These come after the reset, so it is the index that gets them refused, not the missing reset
  // of the first call.
  for (int index : {3, 4, 5, 9, 0}) EXPECT_FALSE(manager.login_event_reward_push(index, 1)) << index;
}

}  // namespace

// What the server hands out once (the operator's reserved save, a message of the box, the
// season reward, the day's resets and corrections) ends in the account's copy once: a start
// that finds the copy awaited takes none of it, and the next start, whose copy loads, takes
// it into that copy. Whole starts of the phone row
// through the real transport against the server that keeps the link, the save version and a
// document per uid: S-9 (version 5) holds 99,999 gold, 500 star stones and no blood tears in
// its copy; the device has 153 gold of its own. A start whose download is answered an error
// page leaves the copy awaited; the next start is answered honestly and loads it.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/message_data.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/user/user_data.h"
#include "platform/core/json_util.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"

namespace handed_once_test {

using vesk::logic::save_data::save_data_manager;
using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::whole_game;

struct goods {
  double gold = -1;
  double star_stone = -1;
  double blood_tear = -1;
  bool operator==(const goods&) const = default;
};
void PrintTo(const goods& in_goods, std::ostream* in_out) {
  *in_out << "gold " << in_goods.gold << ", star stones " << in_goods.star_stone << ", blood tears "
          << in_goods.blood_tear;
}

const goods COPY_GOODS{99999, 500, 0};

std::string document_of(goods in_goods) {
  return vesk::platform::dump_json(nlohmann::json{{"user",
                                                   {{"i",
                                                     {{"uid", "S-9"},
                                                      {"s_v", 5},
                                                      {"g", in_goods.gold},
                                                      {"ss", in_goods.star_stone},
                                                      {"bt", in_goods.blood_tear}}}}}});
}

std::string error_page() { return vesk::test::download_error_page(); }

goods device_goods() {
  auto& user = user_data::getInstance();
  return {user.gold(), user.star_stone(), user.blood_tear()};
}

class handed_once : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    kept_ =
        vesk::test::serve_kept_accounts(*server_, 5, "S-9", {.no_version_unlinked = true, .answer_registration = true});
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = document_of(COPY_GOODS);
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }

  goods copy_goods() {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents["S-9"], doc) || !doc.is_object()) return {};
    const auto& user = doc["user"]["i"];
    return {user.value("g", -1.0), user.value("ss", -1.0), user.value("bt", 0.0)};
  }
  bool to_hand_over() {
    const bool over =
        game_.frames_until([] { return whole_game::stage_id() == 1 || whole_game::stage_id() == 4; }, 120000);
    game_.run_ms(5000);
    return over;
  }
  // A new device with 153 gold of its own signs in as S-9, whose download is answered an error
  // page: the copy stays awaited.
  void start_with_the_copy_awaited() {
    kept_->set_hostile("save_data_get2_req", error_page());
    ASSERT_NO_FATAL_FAILURE(start_new_device());
    ASSERT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
    ASSERT_EQ(device_goods(), (goods{153, 0, 0}));
  }
  void start_new_device() {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("handed_once"),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    auto& user = user_data::getInstance();
    if (user.gold() > 0) user.gold_sub(user.gold(), "test");
    if (user.star_stone() > 0) user.star_stone_sub(user.star_stone(), "test");
    user.gold_add(153, "test", true);
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // The next start, answered honestly: the copy loads.
  void start_honestly() {
    kept_->set_hostile("", "");
    server_->clear_requests();
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
    ASSERT_FALSE(save_data_manager::awaited_copy_version("S-9"));
  }
  void save_in_game() {
    const std::size_t asked = server_->count("save_data_save4_req");
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
    ASSERT_TRUE(game_.frames_until([&] { return server_->count("save_data_save4_req") > asked; }, 10000));
    game_.run_ms(3000);
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<vesk::test::kept_accounts> kept_;
  whole_game game_;
};

// The operator's restore from a backup (55,555 gold, 7,777 star stones), reserved until its
// reset: left on the server while the copy is awaited, applied over the loaded copy and
// uploaded at the honest start.
TEST_F(handed_once, the_reserved_save_waits_for_the_copy_and_restores_over_it) {
  const goods restored{55555, 7777, 0};
  auto reserved = std::make_shared<std::atomic<bool>>(true);
  server_->on("save_data_reserve_get_req", [reserved, doc = document_of(restored)](const fake_request&) {
    return *reserved ? fake_game_server::reply({doc}) : std::string("h");
  });
  server_->on("save_data_reserve_reset_req", [reserved](const fake_request&) {
    *reserved = false;
    return fake_game_server::reply({"1"});
  });
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  EXPECT_EQ(server_->count("save_data_reserve_reset_req"), 0u) << "left on the server";
  EXPECT_EQ(device_goods().star_stone, 0) << "not applied";

  ASSERT_NO_FATAL_FAILURE(start_honestly());
  EXPECT_EQ(server_->count("save_data_reserve_reset_req"), 1u);
  EXPECT_EQ(device_goods(), restored);
  EXPECT_EQ(copy_goods(), restored);
}

using vesk::contents::event::logic::connect_manager;

// Message 5 of 100 star stones, in the box until it is deleted.
class a_message : public handed_once {
 protected:
  void SetUp() override {
    handed_once::SetUp();
    server_->on("message_get_req", [listed = listed_](const fake_request&) {
      return fake_game_server::reply(*listed ? std::vector<std::string>{"5", "1", "0", "100"}
                                             : std::vector<std::string>{"-1"});
    });
    server_->on("message_delete_req", [listed = listed_](const fake_request& in_request) {
      const bool deleted = *listed && in_request.field("no") == "5";
      *listed = false;
      return fake_game_server::reply({deleted ? "1" : "0"});
    });
  }
  std::shared_ptr<std::atomic<bool>> listed_ = std::make_shared<std::atomic<bool>>(true);
  const vesk::contents::event::logic::message_data message_{5, 1, 0, 100};
};

// Its receive is refused while the copy is awaited (nothing deleted, the player told), and it
// is received into the loaded copy at the honest start.
TEST_F(a_message, waits_for_the_copy_and_is_received_into_it) {
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  auto& popups = vesk::logic::services::popups();
  ASSERT_FALSE(popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON));
  EXPECT_FALSE(connect_manager::getInstance().message_receive(message_));
  game_.run_ms(3000);
  EXPECT_TRUE(popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON)) << "the player is told";
  EXPECT_EQ(server_->count("message_delete_req"), 0u) << "nothing deleted";
  EXPECT_EQ(device_goods().star_stone, 0);

  ASSERT_NO_FATAL_FAILURE(start_honestly());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  ASSERT_TRUE(connect_manager::getInstance().message_receive(message_));
  ASSERT_TRUE(game_.frames_until([] { return user_data::getInstance().star_stone() == 600; }, 10000));
  // The receive uploads the records itself.
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  EXPECT_EQ(copy_goods(), (goods{COPY_GOODS.gold, 600, 0}));
}

// Deleted on the server with its answer lost, the message is paid at a later box read: not
// at one while the copy is awaited (a later start's, the device behind the server), but at the
// first once the copy has loaded, into it.
TEST_F(a_message, deleted_unheard_is_paid_into_the_loaded_copy_only) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  server_->cut_next_reply("message_delete_req", fake_game_server::cut::reset, 0);
  ASSERT_TRUE(connect_manager::getInstance().message_receive(message_));
  ASSERT_TRUE(game_.frames_until([&] { return !*listed_; }, 10000));
  game_.run_ms(3000);
  ASSERT_EQ(device_goods().star_stone, 500) << "its answer lost: not paid yet";
  user_data::getInstance().set_save_version(4);
  kept_->set_hostile("save_data_get2_req", error_page());
  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  ASSERT_TRUE(to_hand_over());
  ASSERT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  const std::size_t reads = server_->count("message_get_req");
  ASSERT_TRUE(connect_manager::getInstance().message_get());
  ASSERT_TRUE(game_.frames_until([&] { return server_->count("message_get_req") > reads; }, 10000));
  game_.run_ms(3000);
  EXPECT_EQ(device_goods().star_stone, 500) << "not paid while the copy is awaited";

  ASSERT_NO_FATAL_FAILURE(start_honestly());
  ASSERT_TRUE(connect_manager::getInstance().message_get());
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  EXPECT_EQ(device_goods(), (goods{COPY_GOODS.gold, 600, 0}));
}

// The season reward of 500 blood tears, handed out once at its request: not asked while the
// copy is awaited, taken at the honest start's lobby and saved into the copy.
TEST_F(handed_once, the_season_reward_waits_for_the_copy_and_is_taken_into_it) {
  auto due = std::make_shared<std::atomic<bool>>(true);
  server_->on("pvp_reward_take_req", [due](const fake_request&) {
    return due->exchange(false) ? fake_game_server::reply({"1200", "20", "4", "55", "500"}) : std::string("h");
  });
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  EXPECT_EQ(device_goods().blood_tear, 0);

  ASSERT_NO_FATAL_FAILURE(start_honestly());
  EXPECT_EQ(device_goods(), (goods{COPY_GOODS.gold, COPY_GOODS.star_stone, 500}));
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(copy_goods().blood_tear, 500);
}

// The other requests whose answer the server gives once (the offer wall's star stones, the
// day's resets, the corrections, the attendance, a period product's day and the time attack's
// week): none is asked while the copy is awaited, each at the honest start.
class other_takes : public handed_once, public ::testing::WithParamInterface<const char*> {};

TEST_P(other_takes, wait_for_the_copy) {
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  EXPECT_EQ(server_->count(GetParam()), 0u) << "asked while the copy is awaited";
  ASSERT_NO_FATAL_FAILURE(start_honestly());
  EXPECT_GE(server_->count(GetParam()), 1u);
}

INSTANTIATE_TEST_SUITE_P(requests, other_takes,
                         ::testing::Values("tnkad_get_req", "hero_rebirth_point_reset_req",
                                           "infinity_tower_restore_req", "daily_mission_reset_req",
                                           "pvp_shop_buy_count_reset_req", "attendance_refresh_req",
                                           "goods_period_refresh_req", "dungeon_time_attack_reset_req"),
                         [](const auto& in_info) {
                           std::string name = in_info.param;
                           return name.substr(0, name.size() - 4);
                         });

}  // namespace handed_once_test

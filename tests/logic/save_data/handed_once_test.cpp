// What the server hands out once (the operator's reserved save, a message of the box, the
// season reward, the day's resets and corrections) ends in the account's copy once: a start
// that finds the copy awaited takes none of it, and the next start, whose copy loads, takes
// it into that copy. Whole starts of the phone row
// through the real transport against the server that keeps the link, the save version and a
// document per uid: S-9 (version 5) holds 99,999 gold, 500 star stones and no blood tears in
// its copy; the device has 153 gold of its own. A start whose download is answered an error
// page leaves the copy awaited; the next start is answered honestly and loads it. The record of
// the goods held is tried through its own interface too, on a store of its own.
#include "logic/user/handed_once.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/coupon/coupon_connect_manager.h"
#include "contents/event/logic/message_data.h"
#include "contents/event/ui/coupon/coupon.h"
#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_enum.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "loading/loading_manager.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/user_data.h"
#include "logic/user/util/held_goods.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"
#include "platform/display/text_field.h"
#include "platform/display/text_input.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/net_test_env.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/notice/notice.h"
#include "ui/popups/notice/notice_abstract.h"
#include "ui/popups/option/obj/account_reset.h"
#include "ui/util/gpu/text_button.h"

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
  double star_up_point = 0;
  bool operator==(const goods&) const = default;
};
void PrintTo(const goods& in_goods, std::ostream* in_out) {
  *in_out << "gold " << in_goods.gold << ", star stones " << in_goods.star_stone << ", blood tears "
          << in_goods.blood_tear << ", star up points " << in_goods.star_up_point;
}

const goods COPY_GOODS{99999, 500, 0};

// The copy's document: its goods, and in_records (a document's other groups, or fields of
// the user record beside the goods) merged over them.
std::string document_of(goods in_goods, const char* in_records = nullptr) {
  nlohmann::json doc{{"user",
                      {{"i",
                        {{"uid", "S-9"},
                         {"s_v", 5},
                         {"g", in_goods.gold},
                         {"ss", in_goods.star_stone},
                         {"bt", in_goods.blood_tear}}}}}};
  if (in_records) doc.merge_patch(nlohmann::json::parse(in_records));
  return vesk::platform::dump_json(doc);
}

std::string error_page() { return vesk::test::download_error_page(); }

goods device_goods() {
  auto& user = user_data::getInstance();
  return {user.gold(), user.star_stone(), user.blood_tear(), user.star_up_point()};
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

  // The number at in_pointer in the copy's document, 0 where the copy holds none.
  double copy_record(const char* in_pointer) {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents["S-9"], doc) || !doc.is_object()) return -1;
    const nlohmann::json::json_pointer pointer(in_pointer);
    return doc.contains(pointer) && doc[pointer].is_number() ? doc[pointer].get<double>() : 0;
  }
  goods copy_goods() {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents["S-9"], doc) || !doc.is_object()) return {};
    const auto& user = doc["user"]["i"];
    return {user.value("g", -1.0), user.value("ss", -1.0), user.value("bt", 0.0), user.value("s_u_p", 0.0)};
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

// The pet decks' refund, which no screen asks: not asked while the copy is awaited.
TEST_F(handed_once, the_pet_deck_refund_waits_for_the_copy) {
  server_->on_reply("pet_deck_refund_req", {"1"});
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  EXPECT_FALSE(vesk::logic::game::game_connect_manager::getInstance().pet_deck_refund());
  game_.run_ms(3000);
  EXPECT_EQ(server_->count("pet_deck_refund_req"), 0u);
}

// --- A take goes up with the records at once, and stays owed until an upload is stored ---

// The season reward taken in the lobby of a start whose copy loaded, with nothing else uploaded
// in the run: a new phone then loads the copy with the 500 blood tears.
TEST_F(handed_once, the_season_reward_reaches_a_new_phone) {
  auto due = std::make_shared<std::atomic<bool>>(true);
  server_->on("pvp_reward_take_req", [due](const fake_request&) {
    return due->exchange(false) ? fake_game_server::reply({"1200", "20", "4", "55", "500"}) : std::string("h");
  });
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_goods(), (goods{COPY_GOODS.gold, COPY_GOODS.star_stone, 500}));
  ASSERT_FALSE(*due);
  game_.shut_down();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  EXPECT_EQ(device_goods(), (goods{COPY_GOODS.gold, COPY_GOODS.star_stone, 500}));
}

// Each take, asked once the copy has loaded, with the first upload after it refused by the
// server: the upload goes again on the owed clock, and the account's copy (what a new phone
// loads) holds the good, or the records that a reset or a correction changed.
struct take_row {
  const char* name;
  // Serves the take's requests, handing the good out once the test arms it.
  void (*serve)(fake_game_server&, std::shared_ptr<std::atomic<bool>> in_armed);
  // Asks the take as the game does.
  bool (*take)();
  goods after;
  // Records beyond the goods that the take changes: the copy's, merged into its document, and
  // the one record (a pointer into the copy's document) with its number after the take.
  const char* records = nullptr;
  const char* record = nullptr;
  double record_after = 0;
  // The take pays rebirth points, which the copy then holds as the device does.
  bool pays_rebirth_points = false;
};
void PrintTo(const take_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

const take_row TAKE_ROWS[] = {
    {"season_reward",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("pvp_reward_take_req", [in_armed](const fake_request&) {
         return in_armed->exchange(false) ? fake_game_server::reply({"1200", "20", "4", "55", "500"})
                                          : std::string("h");
       });
     },
     [] { return vesk::contents::pvp::logic::pvp_connect_manager::getInstance().reward_take(); },
     {COPY_GOODS.gold, COPY_GOODS.star_stone, 500}},
    {"offer_wall",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("tnkad_get_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "100" : "0"});
       });
     },
     [] { return vesk::logic::ad::ad_connect_manager::getInstance().tnkad_get(); },
     {COPY_GOODS.gold, COPY_GOODS.star_stone + 100, 0}},
    {"coupon",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on_reply("coupon_type_get_req", {"14", "C-77"});
       in_server.on("coupon_use_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0", "14"});
       });
     },
     [] {
       return vesk::contents::event::logic::coupon::coupon_connect_manager::getInstance().get_type_for_use(
           "ABCDEFGHIJKLMNOP");
     },
     {COPY_GOODS.gold + 200000, COPY_GOODS.star_stone + 11000, 0}},
    {"message",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("message_get_req", [in_armed](const fake_request&) {
         return fake_game_server::reply(*in_armed ? std::vector<std::string>{"5", "1", "0", "100"}
                                                  : std::vector<std::string>{"-1"});
       });
       in_server.on("message_delete_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] {
       return vesk::contents::event::logic::connect_manager::getInstance().message_receive(
           vesk::contents::event::logic::message_data{5, 1, 0, 100});
     },
     {COPY_GOODS.gold, COPY_GOODS.star_stone + 100, 0}},
    {"event_gift",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("event_boast_take_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] { return connect_manager::getInstance().boast_take(); },
     {COPY_GOODS.gold, COPY_GOODS.star_stone, 0, 10}},
    // Day 20 of the attendance pays 100 rubies, taken as the event window opens on it.
    {"attendance",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("attendance_refresh_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0", "20"});
       });
     },
     [] { return vesk::contents::event::logic::attendance::attendance_connect_manager::getInstance().refresh(); },
     COPY_GOODS, nullptr, "/user/i/r", 100},
    // A period product's second day pays 500 star stones and 100 rubies.
    {"period_product_day",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("goods_period_refresh_req", [in_armed](const fake_request&) {
         return in_armed->exchange(false) ? fake_game_server::reply({"1", "2"}) : std::string("h");
       });
     },
     [] { return vesk::contents::shop::logic::shop_connect_manager::getInstance().goods_period_refresh(); },
     {COPY_GOODS.gold, COPY_GOODS.star_stone + 500, 0},
     nullptr,
     "/user/i/r",
     100},
    // The week of the time attack ends: a distance of 57 against a best of 40, at story stage
    // 3,000, pays rebirth points, and the week rolls over.
    {"time_attack_week",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("dungeon_time_attack_reset_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] { return vesk::contents::dungeon::logic::dungeon_connect_manager::getInstance().dungeon_time_attack_reset(); },
     COPY_GOODS,
     R"({"dungeon": {"i": {"20": {"c_s": 3000, "m_s_t": 3000, "m_s_a": 3000}}},
         "dungeon_ta": {"i": {"r_m": 40, "r_tw": 57}}})",
     "/dungeon_ta/i/r_tw", 0, true},
    // The new day's reset of the daily missions: mission 3's progress of 7 is gone.
    {"daily_mission_reset",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("daily_mission_reset_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] {
       return vesk::contents::mission::logic::daily_mission::daily_mission_connect_manager::getInstance().reset_req();
     },
     COPY_GOODS, R"({"daily_m": {"i": {"3": {"v": 7, "d_r": false}}}})", "/daily_m/i/3/v", 0},
    // The reset of the PvP shop's counts: item 3's two buys are gone.
    {"pvp_shop_count_reset",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("pvp_shop_buy_count_reset_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] { return vesk::contents::pvp::logic::pvp_connect_manager::getInstance().pvp_shop_buy_count_reset(); },
     COPY_GOODS, R"({"pvp_shop": {"i": {"3": {"c": 2}}}})", "/pvp_shop/i/3/c", 0},
    // The correction of the heroine's reinforcement: level 5 back to 0, refunded in rebirth
    // points.
    {"hero_rebirth_point_reset",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("hero_rebirth_point_reset_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] { return vesk::logic::game::game_connect_manager::getInstance().hero_rebirth_point_reset(); }, COPY_GOODS,
     R"({"hero": {"i": {"r_l": 5}}})", "/hero/i/r_l", 0, true},
    // The restore of the infinity tower: stage 1,500 back to 1,000. Its order is the answer 0.
    {"infinity_tower_restore",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("infinity_tower_restore_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "0" : "1"});
       });
     },
     [] { return vesk::logic::game::game_connect_manager::getInstance().infinity_tower_restore(); }, COPY_GOODS,
     R"({"dungeon": {"i": {"24": {"c_s": 1500}}}})", "/dungeon/i/24/c_s", 1000},
    // The refund of the pet decks: deck 3 owned, 1,500 star stones back and the deck gone.
    {"pet_deck_refund",
     [](fake_game_server& in_server, std::shared_ptr<std::atomic<bool>> in_armed) {
       in_server.on("pet_deck_refund_req", [in_armed](const fake_request&) {
         return fake_game_server::reply({in_armed->exchange(false) ? "1" : "0"});
       });
     },
     [] { return vesk::logic::game::game_connect_manager::getInstance().pet_deck_refund(); },
     {COPY_GOODS.gold, COPY_GOODS.star_stone + 1500, 0},
     R"({"pet_deck": {"i": {"3": {"i": 3}}}})",
     "/pet_deck/i/3/i",
     0},
};

class each_take : public handed_once, public ::testing::WithParamInterface<take_row> {
 protected:
  double rebirth_points() { return GetParam().pays_rebirth_points ? user_data::getInstance().rebirth_point() : 0; }
  bool copy_holds_the_take(double in_rebirth_points) {
    const take_row& row = GetParam();
    return copy_goods() == row.after && (!row.record || copy_record(row.record) == row.record_after) &&
           (!row.pays_rebirth_points || copy_record("/user/i/r_p") == in_rebirth_points);
  }
  // Serves the row's take and starts a new device on a copy holding the row's records.
  void start_on_the_copy() {
    const take_row& row = GetParam();
    row.serve(*server_, armed_);
    if (row.records) {
      std::lock_guard lock(kept_->mutex);
      kept_->documents["S-9"] = document_of(COPY_GOODS, row.records);
    }
    ASSERT_NO_FATAL_FAILURE(start_new_device());
    ASSERT_EQ(device_goods(), COPY_GOODS);
    points_before_ = rebirth_points();
  }
  // Asks the take, handed out this once, and waits for its pay; points_ is what the rebirth
  // points come to.
  void take() {
    const take_row& row = GetParam();
    *armed_ = true;
    ASSERT_TRUE(row.take());
    ASSERT_TRUE(game_.frames_until([&] { return device_goods() == row.after; }, 10000))
        << ::testing::PrintToString(device_goods());
    ASSERT_TRUE(!row.pays_rebirth_points ||
                game_.frames_until([&] { return rebirth_points() > points_before_; }, 10000));
    points_ = rebirth_points();
  }
  std::shared_ptr<std::atomic<bool>> armed_ = std::make_shared<std::atomic<bool>>(false);
  double points_before_ = 0;
  double points_ = 0;
};

TEST_P(each_take, goes_up_until_an_upload_is_stored) {
  const take_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_on_the_copy());
  {
    std::lock_guard lock(kept_->mutex);
    kept_->uploads_refused = 1;
  }
  ASSERT_NO_FATAL_FAILURE(take());
  const double points = points_;
  // The owed upload's minute, and a little more.
  EXPECT_TRUE(game_.frames_until([&] { return copy_holds_the_take(points); }, 75000));
  EXPECT_EQ(copy_goods(), row.after);
  if (row.record) {
    EXPECT_EQ(copy_record(row.record), row.record_after) << row.record;
  }
  if (row.pays_rebirth_points) {
    EXPECT_EQ(copy_record("/user/i/r_p"), points);
  }
}

// Each take on a device that another device's sign-in has superseded: its upload's version
// request says so and the game goes offline as a duplicate login, the take in its own records
// only. Its next start loads the other device's copy, which gets the take once, on the device
// and in the copy; the start after that changes nothing.
TEST_P(each_take, reaches_the_copy_once_from_a_superseded_device) {
  const take_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_on_the_copy());
  {
    // Another device signs in at version 6 and uploads the copy it loaded, without the take.
    std::lock_guard lock(kept_->mutex);
    kept_->version = 6;
    nlohmann::json doc = nlohmann::json::parse(kept_->documents["S-9"]);
    doc["user"]["i"]["s_v"] = 6;
    kept_->documents["S-9"] = vesk::platform::dump_json(doc);
  }
  ASSERT_NO_FATAL_FAILURE(take());
  const double points = points_;
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(
      game_.frames_until([&] { return popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_DUPLICATE); }, 10000));
  ASSERT_FALSE(copy_holds_the_take(points)) << "nothing went up over the other device's copy";

  for (const char* start : {"the next start", "the start after"}) {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
    EXPECT_EQ(device_goods(), row.after) << start;
    EXPECT_TRUE(game_.frames_until([&] { return copy_holds_the_take(points); }, 10000)) << start;
    EXPECT_EQ(rebirth_points(), points) << start;
  }
}

INSTANTIATE_TEST_SUITE_P(takes, each_take, ::testing::ValuesIn(TAKE_ROWS),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// --- A message is paid once on every device, in every order of their starts ---

// Message 5 of 100 star stones received on two devices of the player. Device 1 ("one") asks its
// deletion and loses the answer, the deletion carried out on the server or not; device 2
// ("two") receives it too, before or after. Whichever device loads whichever copy, the account
// ends with 600 star stones on both and in the copy.
class two_devices : public a_message {
 protected:
  // The next deletion is lost in transit: its reply cut, and, unless in_carried_out, the server
  // never carries it out.
  void lose_next_delete(bool in_carried_out) {
    if (!in_carried_out) *keep_next_ = true;
    server_->cut_next_reply("message_delete_req", fake_game_server::cut::reset, 0);
  }
  void SetUp() override {
    a_message::SetUp();
    server_->on("message_delete_req", [listed = listed_, keep = keep_next_](const fake_request& in_request) {
      if (keep->exchange(false)) return fake_game_server::reply({"1"});
      const bool deleted = *listed && in_request.field("no") == "5";
      *listed = false;
      return fake_game_server::reply({deleted ? "1" : "0"});
    });
  }
  // Device 1 is the one first started (start_new_device), device 2 another store.
  void device(const char* in_which) {
    ASSERT_TRUE(game_.switch_device(
        whole_game::test_folder(std::string(in_which) == "one" ? "handed_once" : "handed_once_two")));
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // Another device's upload raised the account's version since: a device's next start loads
  // the copy.
  void copy_went_up() {
    std::lock_guard lock(kept_->mutex);
    ++kept_->version;
  }
  void receive() { receive(message_); }
  void receive(const vesk::contents::event::logic::message_data& in_message) {
    const std::size_t asked = server_->count("message_delete_req");
    ASSERT_TRUE(connect_manager::getInstance().message_receive(in_message));
    ASSERT_TRUE(game_.frames_until([&] { return server_->count("message_delete_req") > asked; }, 10000));
    game_.run_ms(3000);
    // A reset connection takes the game offline until the network monitor finds the server.
    ASSERT_TRUE(game_.frames_until([] { return vesk::logic::network::http_connect::getInstance().can_send(); }, 30000));
  }
  void read_box() {
    const std::size_t reads = server_->count("message_get_req");
    ASSERT_TRUE(connect_manager::getInstance().message_get());
    ASSERT_TRUE(game_.frames_until([&] { return server_->count("message_get_req") > reads; }, 10000));
    game_.run_ms(3000);
  }
  std::shared_ptr<std::atomic<bool>> keep_next_ = std::make_shared<std::atomic<bool>>(false);
};

struct order_row {
  const char* name;
  bool one_first;        // device 1 receives before device 2 does
  bool one_carried_out;  // device 1's lost deletion was carried out on the server
};
void PrintTo(const order_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class message_orders : public two_devices, public ::testing::WithParamInterface<order_row> {};

TEST_P(message_orders, pay_the_message_once) {
  const order_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  if (row.one_first) {
    lose_next_delete(row.one_carried_out);
    ASSERT_NO_FATAL_FAILURE(receive());
    ASSERT_EQ(device_goods().star_stone, 500) << "its answer lost: not paid yet";
  }
  // Device 2 receives the message while the server still lists it, or finds the box empty.
  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_EQ(device_goods(), COPY_GOODS);
  if (*listed_) {
    ASSERT_NO_FATAL_FAILURE(receive());
    ASSERT_EQ(device_goods().star_stone, 600);
    ASSERT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  } else {
    ASSERT_NO_FATAL_FAILURE(read_box());
    ASSERT_EQ(device_goods().star_stone, 500) << "device 2 holds no note";
  }
  copy_went_up();
  // Device 1 loads the copy, and receives from the page it showed before if it has not yet.
  ASSERT_NO_FATAL_FAILURE(device("one"));
  if (!row.one_first) {
    lose_next_delete(row.one_carried_out);
    ASSERT_NO_FATAL_FAILURE(receive());
  }
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(copy_goods().star_stone, 600);
  // Device 2 loads the copy again and reads the box: nothing more.
  copy_went_up();
  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600);
}

INSTANTIATE_TEST_SUITE_P(orders, message_orders,
                         ::testing::Values(order_row{"one_first_its_deletion_not_carried_out", true, false},
                                           order_row{"one_first_its_deletion_carried_out", true, true},
                                           order_row{"two_first_one_s_deletion_not_carried_out", false, false},
                                           order_row{"two_first_one_s_deletion_carried_out", false, true}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// One device: its deletion answered, carried out with its answer lost and then read, or not
// carried out (the message still in the box until it is received again): 600 in the end, once.
struct one_device_row {
  const char* name;
  bool lost;
  bool carried_out;
};
void PrintTo(const one_device_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class one_device : public two_devices, public ::testing::WithParamInterface<one_device_row> {};

TEST_P(one_device, pays_the_message_once) {
  const one_device_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  if (row.lost) lose_next_delete(row.carried_out);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_NO_FATAL_FAILURE(read_box());
  if (row.lost && !row.carried_out) {
    EXPECT_TRUE(*listed_) << "still in the box";
    EXPECT_EQ(device_goods().star_stone, 500) << "not paid until received";
    ASSERT_NO_FATAL_FAILURE(receive());
  }
  EXPECT_EQ(device_goods().star_stone, 600);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(deletions, one_device,
                         ::testing::Values(one_device_row{"answered", false, false},
                                           one_device_row{"carried_out_its_answer_lost", true, true},
                                           one_device_row{"not_carried_out", true, false}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The loopback server's clock (its my-info answer), which the game clock follows.
constexpr long long LOOPBACK_CLOCK_SEC = 1800000000;

// A note of a deletion carried out with its answer lost pays at a later box read however far
// its device's clock moved meanwhile: made while the clock read 200 days behind the server's,
// read once it reads the server's again.
TEST_F(two_devices, a_note_made_on_a_clock_200_days_behind_pays_at_the_next_read) {
  server_->on_reply("get_my_info2_req", {std::to_string(LOOPBACK_CLOCK_SEC - 200 * 86400LL)});
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  lose_next_delete(true);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_EQ(device_goods().star_stone, 500);
  server_->on_reply("get_my_info2_req", {std::to_string(LOOPBACK_CLOCK_SEC)});
  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  ASSERT_TRUE(to_hand_over());
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600);
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600) << "settled once";
}

// Killed right after a pay, before anything else is stored: the records the device starts
// from hold the pay and name it.
TEST_F(two_devices, the_name_of_a_pay_is_stored_with_it) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_TRUE(connect_manager::getInstance().message_receive(message_));
  ASSERT_TRUE(game_.frames_until([] { return user_data::getInstance().star_stone() == 600; }, 10000));
  ASSERT_TRUE(game_.restart() && game_.saves_loaded());
  EXPECT_EQ(device_goods().star_stone, 600);
  EXPECT_TRUE(user_data::getInstance().names_paid_message(5));
}

// A note of message 5 written before the copy is loaded that names as many pays as the records
// keep, messages 1,001 to 2,000; the box holds message 2,001 (100 star stones). Its pay is the
// 1,001st counted since the note: the records may no longer name a pay of message 5 on another
// device, and the note ends unpaid, erring toward a message lost rather than paid twice.
TEST_F(two_devices, a_note_below_the_names_kept_ends_unpaid) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  lose_next_delete(true);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_EQ(device_goods().star_stone, 500);
  nlohmann::json names = nlohmann::json::array();
  for (int no = 1001; no <= 2000; ++no) names.push_back({no, LOOPBACK_CLOCK_SEC * 1000.0});
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] =
        document_of(COPY_GOODS, nlohmann::json{{"user", {{"i", {{"m_p", names}}}}}}.dump().c_str());
  }
  copy_went_up();
  auto listed = std::make_shared<std::atomic<bool>>(true);
  server_->on("message_get_req", [listed](const fake_request&) {
    return fake_game_server::reply(*listed ? std::vector<std::string>{"2001", "1", "0", "100"}
                                           : std::vector<std::string>{"-1"});
  });
  server_->on("message_delete_req",
              [listed](const fake_request&) { return fake_game_server::reply({listed->exchange(false) ? "1" : "0"}); });
  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  ASSERT_TRUE(to_hand_over());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  ASSERT_NO_FATAL_FAILURE(receive({2001, 1, 0, 100}));
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(copy_goods().star_stone, 600);
  EXPECT_EQ(copy_record("/user/i/m_p_f"), 1002) << "the names kept start there";
}

// The user record's names of the pays of messages in_from to in_to, [number, time] each, in the
// order they were paid.
nlohmann::json names_of(int in_from, int in_to) {
  nlohmann::json names = nlohmann::json::array();
  for (int no = in_from; no <= in_to; ++no) names.push_back({no, LOOPBACK_CLOCK_SEC * 1000.0});
  return names;
}

// The copy names as many pays as the records keep (messages 1,001 to 2,000), and the box holds
// message 5 and message 2,001 (100 star stones each). Device 1 receives message 5, its deletion's
// answer lost; device 2 then receives a message, whose name drops that of the earliest pay, and
// device 1 loads its copy. One pay was counted since the note was written, so the names still
// tell every pay it may meet: message 5 paid nowhere (device 1's deletion carried out, device 2
// receiving message 2,001) is paid, and message 5 paid on device 2 (device 1's deletion not
// carried out) stays named, however low its number, and is not paid again.
struct full_names_row {
  const char* name;
  int32_t two_receives;
  double star_stone;
};
void PrintTo(const full_names_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class full_names : public two_devices, public ::testing::WithParamInterface<full_names_row> {};

TEST_P(full_names, a_lower_numbered_note_after_a_pay_on_the_other_device_pays_once) {
  const full_names_row& row = GetParam();
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] =
        document_of(COPY_GOODS, nlohmann::json{{"user", {{"i", {{"m_p", names_of(1001, 2000)}}}}}}.dump().c_str());
  }
  auto later = std::make_shared<std::atomic<bool>>(true);
  server_->on("message_get_req", [five = listed_, later](const fake_request&) {
    std::vector<std::string> box;
    if (*five) box.insert(box.end(), {"5", "1", "0", "100"});
    if (*later) box.insert(box.end(), {"2001", "1", "0", "100"});
    if (box.empty()) box.push_back("-1");
    return fake_game_server::reply(box);
  });
  server_->on("message_delete_req", [five = listed_, later, keep = keep_next_](const fake_request& in_request) {
    if (keep->exchange(false)) return fake_game_server::reply({"1"});
    const std::string no = in_request.field("no");
    const bool deleted = no == "5" ? five->exchange(false) : no == "2001" && later->exchange(false);
    return fake_game_server::reply({deleted ? "1" : "0"});
  });
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  lose_next_delete(row.two_receives != 5);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_EQ(device_goods().star_stone, 500) << "its answer lost: not paid yet";

  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_NO_FATAL_FAILURE(receive({row.two_receives, 1, 0, 100}));
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  copy_went_up();

  ASSERT_NO_FATAL_FAILURE(device("one"));
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, row.star_stone);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(copy_goods().star_stone, row.star_stone);
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, row.star_stone) << "once";
}

INSTANTIATE_TEST_SUITE_P(rows, full_names,
                         ::testing::Values(full_names_row{"paid_nowhere", 2001, 700},
                                           full_names_row{"paid_on_the_other_device", 5, 600}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// One device: message 5 stays in the box while 1,001 newer messages are paid (the copy names the
// last 1,000 of them), and is then received, its deletion carried out with its answer lost. No
// pay was counted since its note was written: paid once. The copy's records count the pays, or
// were written before records counted them.
struct late_note_row {
  const char* name;
  const char* records;
};
void PrintTo(const late_note_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class late_note : public two_devices, public ::testing::WithParamInterface<late_note_row> {};

TEST_P(late_note, after_1001_pays_is_paid_once) {
  nlohmann::json records = nlohmann::json::parse(GetParam().records);
  records["user"]["i"]["m_p"] = names_of(1002, 2001);
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = document_of(COPY_GOODS, records.dump().c_str());
  }
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  lose_next_delete(true);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_EQ(device_goods().star_stone, 500) << "its answer lost: not paid yet";
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  ASSERT_NO_FATAL_FAILURE(read_box());
  EXPECT_EQ(device_goods().star_stone, 600) << "once";
}

INSTANTIATE_TEST_SUITE_P(
    records, late_note,
    ::testing::Values(late_note_row{"counted", R"({"user": {"i": {"m_p_n": 1001, "m_p_f": 1002}}})"},
                      late_note_row{"written_before_the_count", R"({"user": {"i": {"m_p_f": 1002}}})"}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// Message 5 deleted on the server with its answer lost: its note waits for S-9's box. The
// player resets the account at once: the box is read at the press and the note pays into S-9's
// records, which go up before the unlink, so a new phone of S-9 finds the message.
TEST_F(two_devices, a_note_is_paid_into_the_account_before_its_reset) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  lose_next_delete(true);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_EQ(device_goods().star_stone, 500) << "its answer lost: not paid yet";
  int version = 0;
  {
    std::lock_guard lock(kept_->mutex);
    version = kept_->version;
  }
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 25000));
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() != "S-9"; }, 20000));
  game_.run_ms(5000);
  EXPECT_EQ(copy_goods().star_stone, 600) << "S-9's copy";
  {
    // The player links the game service to S-9 again, on a new phone.
    std::lock_guard lock(kept_->mutex);
    kept_->linked = "S-9";
    kept_->version = version + 1;
  }
  game_.shut_down();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  EXPECT_EQ(device_goods().star_stone, 600) << "a new phone of S-9";
}

// Message 6 beside message 5, in the box until deleted, paying in_six.
class two_messages : public two_devices {
 protected:
  void SetUp() override {
    two_devices::SetUp();
    server_->on("message_get_req", [five = listed_, six = six_listed_, reward = six_](const fake_request&) {
      std::vector<std::string> box;
      if (*five) box.insert(box.end(), {"5", "1", "0", "100"});
      if (*six) box.insert(box.end(), {"6", std::to_string(reward->type()), "0", "100"});
      if (box.empty()) box.push_back("-1");
      return fake_game_server::reply(box);
    });
    server_->on("message_delete_req",
                [five = listed_, six = six_listed_, keep = keep_next_](const fake_request& in_request) {
                  if (keep->exchange(false)) return fake_game_server::reply({"1"});
                  const std::string no = in_request.field("no");
                  const bool deleted = no == "5" ? five->exchange(false) : no == "6" && six->exchange(false);
                  return fake_game_server::reply({deleted ? "1" : "0"});
                });
  }
  void pays_six_in(int32_t in_type) { *six_ = vesk::contents::event::logic::message_data{6, in_type, 0, 100}; }
  // The game clock of the starts from now on: the server's moved by in_days.
  void clock_at(int in_days) {
    server_->on_reply("get_my_info2_req", {std::to_string(LOOPBACK_CLOCK_SEC + in_days * 86400LL)});
  }
  std::shared_ptr<std::atomic<bool>> six_listed_ = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<vesk::contents::event::logic::message_data> six_ =
      std::make_shared<vesk::contents::event::logic::message_data>(6, 1, 0, 100);
};

// Device 1 receives message 5 and its deletion is lost, not carried out; device 2 then receives
// message 5 (and message 6 too, in one row), and device 1 loads the copy: message 6, received
// there in the other row on a clock 200 days ahead, drops no name that device 1's note of
// message 5 then meets. Message 6 pays 100 star stones, or 100 rubies where device 2 pays both.
struct names_row {
  const char* name;
  bool one_pays_six;
  int one_clock_days;
  int32_t six_type;
  double star_stone;
};
void PrintTo(const names_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class paid_names : public two_messages, public ::testing::WithParamInterface<names_row> {};

TEST_P(paid_names, keep_every_pay_a_note_may_meet) {
  const names_row& row = GetParam();
  pays_six_in(row.six_type);
  clock_at(row.one_clock_days);
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  lose_next_delete(false);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_EQ(device_goods().star_stone, 500);

  clock_at(0);
  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_NO_FATAL_FAILURE(receive());
  if (!row.one_pays_six) {
    ASSERT_NO_FATAL_FAILURE(receive(*six_));
  }
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  copy_went_up();

  clock_at(row.one_clock_days);
  ASSERT_NO_FATAL_FAILURE(device("one"));
  if (row.one_pays_six) {
    ASSERT_NO_FATAL_FAILURE(receive(*six_));
  } else {
    ASSERT_NO_FATAL_FAILURE(read_box());
  }
  EXPECT_EQ(device_goods().star_stone, row.star_stone);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(copy_goods().star_stone, row.star_stone);
}

INSTANTIATE_TEST_SUITE_P(rows, paid_names,
                         ::testing::Values(names_row{"one_pays_the_second_on_a_clock_200_days_ahead", true, 200, 1,
                                                     700},
                                           names_row{"two_pays_both", false, 0, 4, 600}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// --- A good handed out is held until an upload of records holding it is stored ---

// The season reward of 500 blood tears, handed out once the test arms it.
std::shared_ptr<std::atomic<bool>> serve_season_reward(fake_game_server& in_server) {
  auto armed = std::make_shared<std::atomic<bool>>(false);
  in_server.on("pvp_reward_take_req", [armed](const fake_request&) {
    return armed->exchange(false) ? fake_game_server::reply({"1200", "20", "4", "55", "500"}) : std::string("h");
  });
  return armed;
}

class held_goods : public two_devices {
 protected:
  void SetUp() override {
    two_devices::SetUp();
    season_ = serve_season_reward(*server_);
  }
  // Another device signs in and uploads: the account's version is 6 and its copy (800 star
  // stones) that device's.
  void another_device_signs_in() {
    std::lock_guard lock(kept_->mutex);
    kept_->version = 6;
    kept_->documents["S-9"] = document_of({COPY_GOODS.gold, 800, 0}, R"({"user": {"i": {"s_v": 6}}})");
  }
  void take_season_reward() {
    *season_ = true;
    ASSERT_TRUE(vesk::contents::pvp::logic::pvp_connect_manager::getInstance().reward_take());
    ASSERT_TRUE(game_.frames_until([&] { return !*season_ && device_goods().blood_tear == 500; }, 10000));
  }
  void start_again() {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  std::shared_ptr<std::atomic<bool>> season_;
};

// Two devices of S-9 in the lobby at once, the later one signing in: the earlier one takes the
// season reward and message 5, and its upload's version request says another device signed in
// (it goes offline as a duplicate login). Its next start is behind and loads the copy, which
// gets both goods once: on the device, in the copy and on a new phone.
TEST_F(held_goods, a_superseded_device_s_takes_reach_the_copy_once) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_goods(), COPY_GOODS);
  another_device_signs_in();
  *season_ = true;
  ASSERT_TRUE(vesk::contents::pvp::logic::pvp_connect_manager::getInstance().reward_take());
  ASSERT_TRUE(connect_manager::getInstance().message_receive(message_));
  ASSERT_TRUE(game_.frames_until([] { return device_goods() == goods{COPY_GOODS.gold, 600, 500}; }, 10000));
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(
      game_.frames_until([&] { return popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_DUPLICATE); }, 10000));
  ASSERT_EQ(copy_goods(), (goods{COPY_GOODS.gold, 800, 0})) << "nothing went up over the other device's copy";

  ASSERT_NO_FATAL_FAILURE(start_again());
  const goods once{COPY_GOODS.gold, 900, 500};
  EXPECT_EQ(device_goods(), once);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods() == once; }, 10000))
      << ::testing::PrintToString(copy_goods());
  ASSERT_NO_FATAL_FAILURE(read_box());
  ASSERT_NO_FATAL_FAILURE(start_again());
  EXPECT_EQ(device_goods(), once);
  game_.shut_down();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  EXPECT_EQ(device_goods(), once) << "a new phone";
}

// The reward's upload stored with its answer lost: the records still hold the reward when the
// device's next start (behind after another device's sign-in) loads the copy, which names it.
TEST_F(held_goods, a_take_stored_pays_once) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  server_->cut_next_reply("save_data_save4_req", fake_game_server::cut::reset, 0);
  ASSERT_NO_FATAL_FAILURE(take_season_reward());
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().blood_tear == 500; }, 10000));
  copy_went_up();
  ASSERT_NO_FATAL_FAILURE(start_again());
  EXPECT_EQ(device_goods(), (goods{COPY_GOODS.gold, COPY_GOODS.star_stone, 500}));
  game_.run_ms(5000);
  EXPECT_EQ(copy_goods(), (goods{COPY_GOODS.gold, COPY_GOODS.star_stone, 500}));
}

// As above, with device 2 between: it loads the copy that upload made and uploads its own records
// over it. Device 1's next start loads device 2's copy, which holds the reward from the copy it was
// loaded from and says so: paid once.
TEST_F(held_goods, a_take_stored_pays_once_after_another_device_uploads_its_copy) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  server_->cut_next_reply("save_data_save4_req", fake_game_server::cut::reset, 0);
  ASSERT_NO_FATAL_FAILURE(take_season_reward());
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().blood_tear == 500; }, 10000));
  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_EQ(device_goods().blood_tear, 500);
  // Later than device 1's records (each start's clock begins again at the server's time), so
  // that device 1 takes this copy.
  game_.run_ms(30000);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  {
    // Device 2's sign-ins raised the version past device 1's, whose run ended offline one
    // version ahead of the server's (its offline mark).
    std::lock_guard lock(kept_->mutex);
    kept_->version = 7;
  }
  ASSERT_NO_FATAL_FAILURE(device("one"));
  ASSERT_EQ(user_data::getInstance().save_version(), 7) << "the copy loaded";
  const goods once{COPY_GOODS.gold, COPY_GOODS.star_stone, 500};
  EXPECT_EQ(device_goods(), once);
  game_.run_ms(5000);
  EXPECT_EQ(copy_goods(), once);
}

// Two devices at one version taking turns, each start loading the copy the other uploaded: each
// good is in it once, as the version rule has it.
TEST_F(held_goods, two_devices_taking_turns_end_as_the_version_rule_has_it) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_NO_FATAL_FAILURE(take_season_reward());
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().blood_tear == 500; }, 10000));
  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_EQ(device_goods(), (goods{COPY_GOODS.gold, COPY_GOODS.star_stone, 500}));
  // Each start's game clock begins again at the server's time: device 2's records are saved
  // later than device 1's, as a later turn's are, so that device 1 takes their copy.
  game_.run_ms(5000);
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  copy_went_up();
  ASSERT_NO_FATAL_FAILURE(device("one"));
  const goods both{COPY_GOODS.gold, 600, 500};
  EXPECT_EQ(device_goods(), both);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(copy_goods(), both);
}

// The attendance's message shows (or waits for its place): the player is told of a day paid.
bool attendance_told() {
  using vesk::logic::lang::lang_manager;
  std::string told = lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::ATTENDANCE_REWARD);
  told = told.substr(0, told.find("{0}"));
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  const auto box = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
      popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_COMMON));
  return box && box->txt_desc() && box->txt_desc()->text().starts_with(told);
}

// Day 20 of the attendance (100 rubies) handed out by its read while a message box stands open:
// its window waits behind it, and the run ends. The next start pays the day, once.
TEST_F(handed_once, a_day_whose_window_never_showed_is_paid_at_the_next_start_once) {
  auto armed = std::make_shared<std::atomic<bool>>(false);
  server_->on("attendance_refresh_req", [armed](const fake_request&) {
    return fake_game_server::reply({armed->exchange(false) ? "1" : "0", "20"});
  });
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  auto& user = user_data::getInstance();
  ASSERT_EQ(user.ruby(), 0);
  using btn = vesk::ui::popup::gpu::common_popup_btn_data;
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.show_common_popup("", "notice", {btn{btn::INDEX_CONFIRM, nullptr, ""}}));
  game_.run_ms(1000);
  *armed = true;
  ASSERT_TRUE(vesk::contents::event::logic::attendance::attendance_connect_manager::getInstance().refresh());
  ASSERT_TRUE(game_.frames_until(
      [&] { return !*armed && popups.is_waiting(vesk::common_lib::popup::popup_enums::POPUP_EVENT); }, 10000));
  game_.run_ms(2000);
  ASSERT_EQ(user.ruby(), 0) << "its window pays it";

  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  ASSERT_TRUE(to_hand_over());
  EXPECT_EQ(user_data::getInstance().ruby(), 100);
  EXPECT_TRUE(game_.frames_until([&] { return copy_record("/user/i/r") == 100; }, 10000));
  EXPECT_TRUE(game_.frames_until([] { return attendance_told(); }, 5000)) << "told as its window would";
  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  ASSERT_TRUE(to_hand_over());
  EXPECT_EQ(user_data::getInstance().ruby(), 100) << "once";
}

// --- A reset done again over a copy that another device played on since ---

// S-9's copy at a day's end: the login mission counted and not received, four star-stone adverts
// watched, six free time-attack games left, the PvP shop's item 3 bought twice, and the week's
// time-attack record 57 against a best of 40 (at story stage 3,000, so the week pays).
constexpr const char* A_DAY_S_END = R"({"user": {"i": {"ss_t": 4}},
    "daily_m": {"i": {"5": {"v": 1, "d_r": false}}},
    "dungeon": {"i": {"20": {"c_s": 3000, "m_s_t": 3000, "m_s_a": 3000}}},
    "dungeon_ta": {"i": {"r_m": 40, "r_tw": 57, "f_c": 6}},
    "pvp_shop": {"i": {"3": {"c": 2}}}})";

// Device 1 starts on that copy and is superseded by device 2's sign-in (version 6); the server
// then hands device 1 the new day, the PvP shop's count reset, the week's end or a correction
// once, and its upload is refused as a duplicate login. Device 2 plays on (its copy gets the
// play, its upload stored) and device 1's next start loads device 2's copy and does the resets
// again over it.
class done_again : public handed_once {
 protected:
  void SetUp() override {
    handed_once::SetUp();
    // Each hands its good out with 1 (the tower's restore with 0), and otherwise says none is due.
    for (const char* request :
         {"daily_mission_reset_req", "pvp_shop_buy_count_reset_req", "dungeon_time_attack_reset_req",
          "hero_rebirth_point_reset_req", "pet_deck_refund_req", "infinity_tower_restore_req"})
      server_->on(request,
                  [armed = armed_, tower = std::string(request) == "infinity_tower_restore_req"](const fake_request&) {
                    int left = armed->load();
                    while (left > 0 && !armed->compare_exchange_weak(left, left - 1)) {
                    }
                    const bool handed = left > 0;
                    return fake_game_server::reply({handed != tower ? "1" : "0"});
                  });
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = document_of(COPY_GOODS, A_DAY_S_END);
  }
  void start_superseded() {
    ASSERT_NO_FATAL_FAILURE(start_new_device());
    ASSERT_EQ(device_goods(), COPY_GOODS);
    std::lock_guard lock(kept_->mutex);
    kept_->version = 6;
    nlohmann::json doc = nlohmann::json::parse(kept_->documents["S-9"]);
    doc["user"]["i"]["s_v"] = 6;
    kept_->documents["S-9"] = vesk::platform::dump_json(doc);
  }
  // Asks the takes at once, each handed out this once (the first upload after them finds the
  // device superseded), and waits for their answers.
  void take(std::initializer_list<bool (*)()> in_asks) {
    *armed_ = static_cast<int>(in_asks.size());
    for (auto ask : in_asks) ASSERT_TRUE(ask());
    ASSERT_TRUE(game_.frames_until([&] { return *armed_ == 0; }, 10000));
    game_.run_ms(1000);
  }
  void superseded_at_its_upload() {
    auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
    ASSERT_TRUE(game_.frames_until(
        [&] { return popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_DUPLICATE); }, 10000));
  }
  // Device 2's play since, merged into its copy, whose upload is stored.
  void other_device_plays(const char* in_play) {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc = nlohmann::json::parse(kept_->documents["S-9"]);
    doc.merge_patch(nlohmann::json::parse(in_play));
    kept_->documents["S-9"] = vesk::platform::dump_json(doc);
  }
  void start_again() {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // The copy's value at in_pointer (null where it holds none).
  nlohmann::json in_copy(const char* in_pointer) {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents["S-9"], doc) || !doc.is_object()) return nullptr;
    const nlohmann::json::json_pointer pointer(in_pointer);
    return doc.contains(pointer) ? doc[pointer] : nlohmann::json();
  }
  std::shared_ptr<std::atomic<int>> armed_ = std::make_shared<std::atomic<int>>(0);
};

// The day's records as the device holds them and as its copy does.
struct day_records {
  double star_stones = 0;
  bool login_received = false;
  int adverts = 0;
  int free_games = 0;
  int item_3_bought = 0;
  bool operator==(const day_records&) const = default;
};
void PrintTo(const day_records& in_day, std::ostream* in_out) {
  *in_out << in_day.star_stones << " star stones, login mission " << (in_day.login_received ? "" : "not ")
          << "received, " << in_day.adverts << " adverts, " << in_day.free_games << " free games, item 3 bought "
          << in_day.item_3_bought;
}

struct day_row {
  const char* name;
  // Device 2's play after the hand-out (none: its upload is the copy it loaded).
  const char* play;
  day_records after;
  // The day's hold as a record stored before holds kept what their take saw.
  bool stored_without_seen = false;
};
void PrintTo(const day_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_day_done_again : public done_again, public ::testing::WithParamInterface<day_row> {
 protected:
  day_records on_the_device() {
    using vesk::contents::mission::logic::daily_mission::daily_mission_enum;
    return {user_data::getInstance().star_stone(),
            daily_missions().did_received_reward(daily_mission_enum::INDEX_LOGIN),
            user_data::getInstance().star_stone_ad_take_count(),
            vesk::contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance()
                .free_count(),
            vesk::contents::pvp::logic::shop_info::pvp_shop_info_manager::getInstance().get_count(3)};
  }
  day_records in_the_copy() {
    const auto number = [&](const char* in_pointer) {
      const auto v = in_copy(in_pointer);
      return v.is_number() ? v.get<int>() : 0;
    };
    return {in_copy("/user/i/ss").is_number() ? in_copy("/user/i/ss").get<double>() : -1,
            in_copy("/daily_m/i/5/d_r") == true, number("/user/i/ss_t"), number("/dungeon_ta/i/f_c"),
            number("/pvp_shop/i/3/c")};
  }
  static vesk::contents::mission::logic::daily_mission::daily_mission_info_manager& daily_missions() {
    return vesk::contents::mission::logic::daily_mission::daily_mission_info_manager::getInstance();
  }
};

// Device 2 plays the new day on its copy, which the day never reached: it receives the login
// mission (50 star stones), watches six adverts (4 counted, then 10), plays three free games (6
// left, then 3) and buys item 3 once (2, then 3). Done again over that copy, the day sets back
// only what the copy held before the hand-out: device 2's play is the new day's, and the login
// mission pays no second time. With no play since, the day resets it all, as it does from a hold
// stored before holds kept what their take saw.
TEST_P(a_day_done_again, keeps_what_the_copy_played_since) {
  const day_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_superseded());
  using vesk::contents::mission::logic::daily_mission::daily_mission_connect_manager;
  ASSERT_NO_FATAL_FAILURE(
      take({[] { return daily_mission_connect_manager::getInstance().reset_req(); },
            [] { return vesk::contents::pvp::logic::pvp_connect_manager::getInstance().pvp_shop_buy_count_reset(); }}));
  ASSERT_EQ(on_the_device(), (day_records{500, false, 0, 10, 0})) << "the day taken";
  ASSERT_NO_FATAL_FAILURE(superseded_at_its_upload());
  if (row.play) other_device_plays(row.play);
  if (row.stored_without_seen) {
    auto& store = vesk::platform::local_storage::getInstance();
    const auto text = store.get(vesk::logic::user::util::held_goods::STORAGE_NAME);
    ASSERT_TRUE(text);
    nlohmann::json held = nlohmann::json::parse(*text);
    for (auto& entry : held["e"]) entry.erase("w");
    ASSERT_TRUE(store.set(vesk::logic::user::util::held_goods::STORAGE_NAME, held.dump()));
  }

  ASSERT_NO_FATAL_FAILURE(start_again());
  EXPECT_EQ(on_the_device(), row.after);
  EXPECT_TRUE(game_.frames_until([&] { return in_the_copy() == row.after; }, 10000))
      << ::testing::PrintToString(in_the_copy());
  // The login mission, received since or not, pays at most once in the day.
  const auto login = vesk::contents::mission::logic::daily_mission::daily_mission_manager::getInstance().get_data(
      vesk::contents::mission::logic::daily_mission::daily_mission_enum::INDEX_LOGIN);
  ASSERT_TRUE(login);
  (void)daily_missions().add_value(login->index(), 1);
  (void)daily_missions().receive_reward(login.get());
  EXPECT_EQ(user_data::getInstance().star_stone(), 550);
  ASSERT_NO_FATAL_FAILURE(start_again());
  EXPECT_EQ(on_the_device().adverts, row.after.adverts) << "done again once";
}

INSTANTIATE_TEST_SUITE_P(
    rows, a_day_done_again,
    ::testing::Values(day_row{"after_the_other_device_s_play",
                              R"({"user": {"i": {"ss": 550, "ss_t": 10}},
                                  "daily_m": {"i": {"5": {"v": 1, "d_r": true}}},
                                  "dungeon_ta": {"i": {"f_c": 3}},
                                  "pvp_shop": {"i": {"3": {"c": 3}}}})",
                              {550, true, 6, 7, 1}},
                      day_row{"with_no_play_since", nullptr, {500, false, 0, 10, 0}},
                      day_row{"from_a_hold_stored_without_what_it_saw", nullptr, {500, false, 0, 10, 0}, true}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// A correction taken on device 1 while device 2 raised what it corrects: done again over device
// 2's copy, it sets back only what the take saw, and what device 2 raised since stays.
struct correction_row {
  const char* name;
  bool (*take)();
  // The copy's records before the take, device 2's play since, and the one record (a pointer
  // into the copy's document) with its number once the correction is done again.
  const char* records;
  const char* play;
  const char* record;
  double record_after;
  double star_stones_after;
  // The rebirth points the copy ends with.
  double (*rebirth_points_after)() = nullptr;
};
void PrintTo(const correction_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

double refund_of_levels(int in_from, int in_to) {
  const auto& formula = vesk::logic::formula::formula_manager::getInstance();
  return formula.get_total_rebirth_point(in_to, 3) - formula.get_total_rebirth_point(in_from, 3);
}

const correction_row CORRECTION_ROWS[] = {
    // The tower's restore cut stage 1,500 to 1,000; device 2 climbed 100 floors since: 1,100.
    {"infinity_tower_restore",
     [] { return vesk::logic::game::game_connect_manager::getInstance().infinity_tower_restore(); },
     R"({"dungeon": {"i": {"24": {"c_s": 1500}}}})", R"({"dungeon": {"i": {"24": {"c_s": 1600}}}})",
     "/dungeon/i/24/c_s", 1100, 500},
    // The rebirth point reset took level 5 back to 0; device 2 reinforced from 5 to 7 since
    // (spending its points): two levels stay, and the five above them are refunded.
    {"hero_rebirth_point_reset",
     [] { return vesk::logic::game::game_connect_manager::getInstance().hero_rebirth_point_reset(); },
     R"({"hero": {"i": {"r_l": 5}}})", R"({"hero": {"i": {"r_l": 7}}, "user": {"i": {"r_p": 0}}})", "/hero/i/r_l", 2,
     500, [] { return refund_of_levels(2, 7); }},
    // The decks' refund gave deck 3 back; device 2 bought deck 4 since: deck 4 stays, and deck 3
    // is refunded once (1,500 star stones).
    {"pet_deck_refund", [] { return vesk::logic::game::game_connect_manager::getInstance().pet_deck_refund(); },
     R"({"pet_deck": {"i": {"3": {"i": 3}}}})", R"({"pet_deck": {"i": {"4": {"i": 4}}}})", "/pet_deck/i/4/i", 4, 2000},
};

class a_correction_done_again : public done_again, public ::testing::WithParamInterface<correction_row> {};

TEST_P(a_correction_done_again, keeps_what_the_copy_raised_since) {
  const correction_row& row = GetParam();
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = document_of(COPY_GOODS, row.records);
  }
  ASSERT_NO_FATAL_FAILURE(start_superseded());
  ASSERT_NO_FATAL_FAILURE(take({row.take}));
  ASSERT_NO_FATAL_FAILURE(superseded_at_its_upload());
  other_device_plays(row.play);

  ASSERT_NO_FATAL_FAILURE(start_again());
  const auto done = [&] {
    return in_copy(row.record) == row.record_after && in_copy("/user/i/ss") == row.star_stones_after &&
           (!row.rebirth_points_after || in_copy("/user/i/r_p") == row.rebirth_points_after());
  };
  EXPECT_TRUE(game_.frames_until(done, 10000)) << in_copy("").dump();
  EXPECT_EQ(user_data::getInstance().star_stone(), row.star_stones_after);
  if (row.rebirth_points_after) {
    EXPECT_EQ(user_data::getInstance().rebirth_point(), row.rebirth_points_after());
  }
  ASSERT_NO_FATAL_FAILURE(start_again());
  EXPECT_EQ(user_data::getInstance().star_stone(), row.star_stones_after) << "done again once";
}

INSTANTIATE_TEST_SUITE_P(corrections, a_correction_done_again, ::testing::ValuesIn(CORRECTION_ROWS),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// Each reset's hold is first written in the write of the records it reset: a crash between them
// leaves neither a reset whose hold is lost nor a hold whose reset is.
struct stored_with_row {
  const char* name;
  bool (*take)();
  const char* records;
  // The reset records' name in the store.
  const char* group;
};
void PrintTo(const stored_with_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_reset_s_hold : public done_again, public ::testing::WithParamInterface<stored_with_row> {};

TEST_P(a_reset_s_hold, is_stored_with_what_it_reset) {
  const stored_with_row& row = GetParam();
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = document_of(COPY_GOODS, row.records);
  }
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  auto& store = vesk::platform::local_storage::getInstance();
  std::mutex mutex;
  std::vector<std::vector<std::string>> writes;
  store.set_write_check([&](const std::vector<std::string>& in_names) {
    std::lock_guard lock(mutex);
    writes.push_back(in_names);
    return true;
  });
  ASSERT_NO_FATAL_FAILURE(take({row.take}));
  store.set_write_check(nullptr);
  std::lock_guard lock(mutex);
  const auto holds = [](const std::vector<std::string>& in_names, const std::string& in_name) {
    return std::find(in_names.begin(), in_names.end(), in_name) != in_names.end();
  };
  const auto first = std::find_if(writes.begin(), writes.end(), [&](const auto& in_names) {
    return holds(in_names, vesk::logic::user::util::held_goods::STORAGE_NAME);
  });
  ASSERT_NE(first, writes.end()) << "the hold is stored";
  EXPECT_TRUE(holds(*first, row.group)) << ::testing::PrintToString(*first);
}

INSTANTIATE_TEST_SUITE_P(
    resets, a_reset_s_hold,
    ::testing::Values(
        stored_with_row{
            "new_day",
            [] {
              return vesk::contents::mission::logic::daily_mission::daily_mission_connect_manager::getInstance()
                  .reset_req();
            },
            R"({"daily_m": {"i": {"3": {"v": 7, "d_r": false}}}})", "/|daily_mission_data|e"},
        stored_with_row{
            "pvp_shop_count_reset",
            [] { return vesk::contents::pvp::logic::pvp_connect_manager::getInstance().pvp_shop_buy_count_reset(); },
            R"({"pvp_shop": {"i": {"3": {"c": 2}}}})", "/|pvp_shop|e"},
        stored_with_row{
            "hero_rebirth_point_reset",
            [] { return vesk::logic::game::game_connect_manager::getInstance().hero_rebirth_point_reset(); },
            R"({"hero": {"i": {"r_l": 5}}})", "/|hero_data|e"},
        stored_with_row{"infinity_tower_restore",
                        [] { return vesk::logic::game::game_connect_manager::getInstance().infinity_tower_restore(); },
                        R"({"dungeon": {"i": {"24": {"c_s": 1500}}}})", "/|d_d|e"}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// The week's end taken on device 1 while device 2 runs 70 in the new week on last week's records
// (57, best 40): done again over device 2's copy, 70 stays this week's and 57 goes into the best;
// the week's points are paid once.
TEST_F(done_again, the_week_keeps_a_record_made_in_the_new_week) {
  ASSERT_NO_FATAL_FAILURE(start_superseded());
  const double points_before = user_data::getInstance().rebirth_point();
  ASSERT_NO_FATAL_FAILURE(take({[] {
    return vesk::contents::dungeon::logic::dungeon_connect_manager::getInstance().dungeon_time_attack_reset();
  }}));
  const double points = user_data::getInstance().rebirth_point();
  ASSERT_GT(points, points_before) << "the week pays";
  ASSERT_NO_FATAL_FAILURE(superseded_at_its_upload());
  other_device_plays(R"({"dungeon_ta": {"i": {"r_tw": 70, "r_hp": 0.25}}})");

  ASSERT_NO_FATAL_FAILURE(start_again());
  auto& week = vesk::contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance();
  EXPECT_EQ(week.record_this_week(), 70);
  EXPECT_EQ(week.record_max(), 57);
  EXPECT_EQ(user_data::getInstance().rebirth_point(), points) << "paid once";
  EXPECT_TRUE(game_.frames_until(
      [&] { return in_copy("/dungeon_ta/i/r_tw") == 70 && in_copy("/dungeon_ta/i/r_m") == 57; }, 10000))
      << in_copy("/dungeon_ta/i").dump();
}

// Day 20 paid as its window shows, in a run whose uploads the server all refuses: the window
// pays the answer's own hold, and the next starts pay nothing more.
TEST_F(handed_once, a_day_its_window_paid_is_not_paid_again_by_the_next_start) {
  auto armed = std::make_shared<std::atomic<bool>>(false);
  server_->on("attendance_refresh_req", [armed](const fake_request&) {
    return fake_game_server::reply({armed->exchange(false) ? "1" : "0", "20"});
  });
  {
    std::lock_guard lock(kept_->mutex);
    kept_->uploads_refused = 1000;
  }
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  *armed = true;
  ASSERT_TRUE(vesk::contents::event::logic::attendance::attendance_connect_manager::getInstance().refresh());
  ASSERT_TRUE(game_.frames_until([] { return user_data::getInstance().ruby() == 100; }, 10000));
  for (const char* start : {"the next start", "the start after"}) {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
    EXPECT_EQ(user_data::getInstance().ruby(), 100) << start;
  }
}

// --- The time away ---

// A night away (28,800 s) pays 36,990 gold at the device's stage.
class a_night : public handed_once {
 protected:
  // The text of the toast last shown, empty when none was.
  static std::string last_toast() {
    const auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice>(
        vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
            vesk::common_lib::popup::popup_enums::POPUP_NOTICE));
    return toast && toast->txt_msg() ? toast->txt_msg()->text() : std::string();
  }
  static std::string gold_notice(const std::string& in_amount) {
    using vesk::logic::lang::lang_manager;
    return lang_manager::fill(lang_manager::getInstance().get_text_using_str("NOTE_GOLD_TAKE"), {in_amount});
  }
  void SetUp() override {
    handed_once::SetUp();
    vesk::test::answer_time_away(*server_, 28800);
  }
  // The time-away result, if one comes, closed with its 확인 (which pays its gold).
  void close_any_result() {
    using vesk::contents::offline_mode::ui::offline_mode_result;
    constexpr unsigned RESULT = vesk::common_lib::popup::popup_enums::POPUP_OFFLINE_MODE_RESULT;
    auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
    if (!game_.frames_until([&] { return popups.is_show(RESULT); }, 5000)) return;
    game_.run_ms(1000);
    const auto result = std::dynamic_pointer_cast<offline_mode_result>(popups.get_popup(RESULT));
    ASSERT_TRUE(result && result->btn_confirm());
    game_.tap(*result->btn_confirm());
    game_.run_ms(2000);
  }
};

// Under an awaited copy the night is neither asked nor reported; the honest start pays it, into
// the loaded copy, and uploads it.
TEST_F(a_night, under_an_awaited_copy_is_paid_into_the_copy_at_the_honest_start) {
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  ASSERT_NO_FATAL_FAILURE(close_any_result());
  EXPECT_EQ(server_->count("game_end_time_get_req"), 0u);
  EXPECT_EQ(server_->count("game_end_time_update_req"), 0u) << "the absence stays owed";
  EXPECT_EQ(device_goods().gold, 153);
  ASSERT_NO_FATAL_FAILURE(start_honestly());
  ASSERT_NO_FATAL_FAILURE(close_any_result());
  EXPECT_EQ(device_goods().gold, 136989);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().gold == 136989; }, 10000));
}

// The night's result shows and the run ends before its 확인, after what the row does meanwhile: the
// next start pays the night's gold once (with the notice its close shows), though the server
// counts no absence by then. An upload stored meanwhile does not hold the night, which no records
// hold yet; nor does the copy that another device's sign-in made, which the next start loads.
struct unclosed_row {
  const char* name;
  bool upload_stored;
  bool another_device_signs_in;
};
void PrintTo(const unclosed_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_night_unclosed : public a_night, public ::testing::WithParamInterface<unclosed_row> {};

TEST_P(a_night_unclosed, is_paid_at_the_next_start_once) {
  const unclosed_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(game_.frames_until(
      [&] { return popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_OFFLINE_MODE_RESULT); }, 5000));
  EXPECT_EQ(device_goods().gold, COPY_GOODS.gold) << "its close pays it";
  if (row.upload_stored) {
    ASSERT_NO_FATAL_FAILURE(save_in_game());
  }
  if (row.another_device_signs_in) {
    std::lock_guard lock(kept_->mutex);
    kept_->version = 6;
    kept_->documents["S-9"] = document_of(COPY_GOODS, R"({"user": {"i": {"s_v": 6}}})");
  }
  server_->on("game_end_time_get_req", [](const fake_request&) { return fake_game_server::reply({"0"}); });
  for (const char* start : {"the next start", "the start after"}) {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    if (std::string(start) == "the next start") {
      EXPECT_TRUE(game_.frames_until([&] { return last_toast() == gold_notice("36,990"); }, 120000))
          << "told as its close would";
    }
    ASSERT_TRUE(to_hand_over());
    EXPECT_EQ(device_goods().gold, 136989) << start;
    EXPECT_TRUE(game_.frames_until([&] { return copy_goods().gold == 136989; }, 10000)) << start;
  }
}

INSTANTIATE_TEST_SUITE_P(meanwhile, a_night_unclosed,
                         ::testing::Values(unclosed_row{"the_run_ends", false, false},
                                           unclosed_row{"an_upload_is_stored", true, false},
                                           unclosed_row{"another_device_signs_in", false, true}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The night's result closed in a run whose uploads the server all refuses: the close pays the
// answer's own hold, stored paid, and the next starts pay nothing more.
TEST_F(a_night, closed_while_no_upload_is_stored_is_not_paid_again) {
  {
    std::lock_guard lock(kept_->mutex);
    kept_->uploads_refused = 1000;
  }
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_NO_FATAL_FAILURE(close_any_result());
  ASSERT_EQ(device_goods().gold, 136989);
  server_->on("game_end_time_get_req", [](const fake_request&) { return fake_game_server::reply({"0"}); });
  for (const char* start : {"the next start", "the start after"}) {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
    EXPECT_EQ(device_goods().gold, 136989) << start;
  }
}

// The night's result closed, and the upload that would hold its gold is not stored: refused, or
// built before the close and stored after it. Another device signs in before any
// later upload goes: the next start loads that device's copy, which gets the night once.
class a_night_closed_then_superseded : public a_night, public ::testing::WithParamInterface<const char*> {};

TEST_P(a_night_closed_then_superseded, gives_the_night_into_the_loaded_copy) {
  const std::string row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  if (row == "its_upload_refused") {
    {
      std::lock_guard lock(kept_->mutex);
      kept_->uploads_refused = 1;
    }
    const std::size_t asked = server_->count("save_data_save4_req");
    ASSERT_NO_FATAL_FAILURE(close_any_result());
    ASSERT_TRUE(game_.frames_until([&] { return server_->count("save_data_save4_req") > asked; }, 10000));
    game_.run_ms(2000);
  } else {
    server_->hold("save_data_save4_req");
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
    ASSERT_TRUE(game_.frames_until([&] { return server_->held("save_data_save4_req") == 1; }, 10000));
    ASSERT_NO_FATAL_FAILURE(close_any_result());
  }
  ASSERT_EQ(device_goods().gold, 136989);
  {
    std::lock_guard lock(kept_->mutex);
    kept_->version = 6;
  }
  server_->release("save_data_save4_req");
  game_.run_ms(3000);
  {
    // That device uploads the copy it loaded, at its version, saved later than this device.
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc = nlohmann::json::parse(kept_->documents["S-9"]);
    doc["user"]["i"]["s_v"] = 6;
    doc["user"]["i"]["l_s_t"] = user_data::getInstance().last_save_time() + 60000;
    kept_->documents["S-9"] = vesk::platform::dump_json(doc);
  }
  ASSERT_LT(copy_goods().gold, 136989) << "no copy holds the night";
  server_->on("game_end_time_get_req", [](const fake_request&) { return fake_game_server::reply({"0"}); });
  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  ASSERT_TRUE(to_hand_over());
  EXPECT_EQ(user_data::getInstance().save_version(), 6) << "the copy loaded";
  EXPECT_EQ(device_goods().gold, 136989);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().gold == 136989; }, 10000));
}

INSTANTIATE_TEST_SUITE_P(its_upload, a_night_closed_then_superseded,
                         ::testing::Values("its_upload_refused", "built_before_the_close_stored_after"));

// The guard: the download honest, the night paid at the first start, and uploaded.
TEST_F(a_night, with_the_download_honest_is_paid_at_once) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_NO_FATAL_FAILURE(close_any_result());
  EXPECT_EQ(device_goods().gold, 136989);
  EXPECT_TRUE(game_.frames_until([&] { return copy_goods().gold == 136989; }, 10000));
  // The upload stored holds the night: its hold ends, and the records stop naming it.
  const auto night_held = [] {
    for (const auto& e : vesk::logic::user::util::held_goods::getInstance().of("S-9"))
      if (e.kind == vesk::contents::offline_mode::logic::offline_mode_manager::HELD_KIND) return true;
    return false;
  };
  EXPECT_TRUE(game_.frames_until([&] { return !night_held(); }, 10000));
}

// --- The record of the goods held, through its own interface ---

using held_record = vesk::logic::user::util::held_goods;
constexpr int32_t GOLD = vesk::logic::user::goods::goods_enum::TYPE_GOLD;

class the_held_record : public vesk::test::net_test {};

// A new run reads back what the record stored: a pay with what it paid (a doubling pays twice
// what was handed out), a good whose upload was stored gone. Only goods paid are named by the
// records, which hold no other.
TEST_F(the_held_record, reads_back_its_pays_and_releases) {
  auto& record = held_record::getInstance();
  const uint64_t night = record.add({0, "time away", "28800 s", "S-9", {{GOLD, 36990}}, {}, false});
  const uint64_t message = record.add({0, "message", "5", "S-9", {}, {{1, 0, 100}}, true});
  EXPECT_EQ(record.named_ids("S-9"), std::vector<uint64_t>{message}) << "the night is in no records yet";
  ASSERT_TRUE(record.set_paid(night, std::vector<held_record::amount>{{GOLD, 73980}}));
  record.clear();
  const auto paid = record.find(night);
  ASSERT_TRUE(paid);
  EXPECT_TRUE(paid->paid);
  ASSERT_EQ(paid->goods.size(), 1u);
  EXPECT_EQ(paid->goods[0].value, 73980) << "what the doubling paid";
  record.remove({message});
  record.clear();
  EXPECT_FALSE(record.find(message));
  EXPECT_EQ(record.named_ids("S-9"), std::vector<uint64_t>{night});
}

// A copy loaded over the records (the reserved save's restore here) gets once each paid good of
// its account that it does not name: a message named paid, a reset done again. Not a good still
// unpaid (its window or the next start pays it), nor another account's (one reset away). A later
// load that names the reset does it no more.
TEST_F(the_held_record, a_loaded_copy_gets_each_paid_good_of_its_account_it_does_not_name_once) {
  auto& user = user_data::getInstance();
  user.set_uid("S-9");
  int resets = 0;
  vesk::logic::user::handed_once::join_kind("test reset", [&](const held_record::entry&) { ++resets; });
  auto& record = held_record::getInstance();
  (void)record.add({0, "time away", "28800 s", "S-9", {{GOLD, 36990}}, {}, false});
  (void)record.add({0, "pvp season", "1200", "S-100", {{GOLD, 500}}, {}, true});
  (void)record.add({0, "message", "5", "S-9", {}, {}, true});
  const uint64_t reset = record.add({0, "test reset", "day", "S-9", {}, {}, true});
  auto& saves = save_data_manager::getInstance();
  EXPECT_TRUE(saves.load_data_from_cloud(document_of(COPY_GOODS), true));
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.gold(), COPY_GOODS.gold);
  EXPECT_TRUE(user.names_paid_message(5));
  EXPECT_EQ(resets, 1);
  const std::string named = R"({"user": {"i": {"h_g": [[)" + std::to_string(reset) + R"(, "test reset day"]]}}})";
  EXPECT_TRUE(saves.load_data_from_cloud(document_of(COPY_GOODS, named.c_str()), true));
  EXPECT_EQ(resets, 1) << "named: settled";
  vesk::logic::user::handed_once::join_kind("test reset", nullptr);
}

// The paid names through the user record: past the names kept the earliest paid goes (not the
// newest, nor the highest number); the count and the number past the names gone read back from
// a copy of the records; and a note ends unpaid only once more pays were counted since it than
// are named, or, kept before notes counted, below that number (its own number is named).
TEST_F(the_held_record, the_paid_names_keep_the_latest_pays_and_read_back) {
  using vesk::logic::user::handed_once::may_no_longer_name;
  constexpr auto KEPT = static_cast<int32_t>(vesk::logic::user::handed_once::PAID_MESSAGES_NAMED);
  auto& user = user_data::getInstance();
  user.set_uid("S-9");
  user.name_paid_message(90000, 1, KEPT);
  for (int32_t no = 1; no <= KEPT; ++no) user.name_paid_message(no, 1 + no, KEPT);
  const nlohmann::json record = user.save_data();
  user.clear();
  ASSERT_TRUE(user.load_data(&record));
  EXPECT_FALSE(user.names_paid_message(90000)) << "the earliest paid went";
  EXPECT_TRUE(user.names_paid_message(1));
  EXPECT_TRUE(user.names_paid_message(KEPT)) << "the newest stays";
  EXPECT_EQ(user.paid_messages_count(), KEPT + 1);
  EXPECT_EQ(user.paid_messages_from(), 90001);
  EXPECT_FALSE(may_no_longer_name(7, user.paid_messages_count() - KEPT)) << "every pay since is named";
  EXPECT_TRUE(may_no_longer_name(7, user.paid_messages_count() - KEPT - 1));
  EXPECT_FALSE(may_no_longer_name(90001, std::nullopt)) << "the number past the names gone is named";
  EXPECT_TRUE(may_no_longer_name(90000, std::nullopt));
}

// The next start's pay of a night whose result never closed is told over the lobby once the
// loading screen has gone, never beneath it.
TEST_F(a_night, paid_at_the_next_start_is_told_once_the_loading_screen_has_gone) {
  using vesk::common_lib::popup::popup_enums;
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(popup_enums::POPUP_OFFLINE_MODE_RESULT); }, 5000));
  server_->on("game_end_time_get_req", [](const fake_request&) { return fake_game_server::reply({"0"}); });
  ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
  const std::string told = vesk::logic::lang::lang_manager::fill(
      vesk::logic::lang::lang_manager::getInstance().get_text_using_str("NOTE_GOLD_TAKE"), {"36,990"});
  const auto shows_told = [&] {
    const auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice_abstract>(
        popups.get_popup(popup_enums::POPUP_NOTICE));
    return toast && popups.is_show(popup_enums::POPUP_NOTICE) && toast->msg() == told;
  };
  bool under_loading = false;
  ASSERT_TRUE(game_.frames_until(
      [&] {
        if (!shows_told()) return false;
        under_loading = whole_game::stage_id() != vesk::common_lib::stage::stage_enum::ID_WORLD ||
                        vesk::loading::loading_manager::getInstance().is_show_curtain();
        return true;
      },
      120000));
  EXPECT_FALSE(under_loading) << "told over the lobby";
  EXPECT_EQ(device_goods().gold, 136989);
}

// A night from stage 1, whose best ever is 100, clears 99 stages and gives a reward box at each
// twentieth (4). The device is superseded first: another device signs in (version 6, its copy
// 800 star stones at the same stages), and the night's upload is refused as a duplicate login.
class a_superseded_night : public handed_once {
 protected:
  static constexpr const char* STAGES =
      R"({"dungeon": {"i": {"20": {"c_s": 1, "m_s_t": 1, "m_s_a": 100}}}, "reward": {"i": {}}})";
  void SetUp() override {
    handed_once::SetUp();
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = document_of(COPY_GOODS, STAGES);
  }
  void another_device_signs_in() {
    nlohmann::json doc = nlohmann::json::parse(STAGES);
    doc.merge_patch(nlohmann::json::parse(R"({"user": {"i": {"s_v": 6}}})"));
    std::lock_guard lock(kept_->mutex);
    kept_->version = 6;
    kept_->documents["S-9"] = document_of({COPY_GOODS.gold, 800, 0}, doc.dump().c_str());
  }
  void start_again() {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  struct progress {
    int32_t stage = 0;
    int32_t boxes = 0;
    bool operator==(const progress&) const = default;
  };
  static progress device_progress() {
    return {vesk::logic::services::dungeons().get_current_stage(20), vesk::logic::services::reward_boxes().count()};
  }
};

// The night taken on the superseded device reaches the copy once, whole: its stages, boxes and
// gold at the next start, again at the start after, and on a new phone.
TEST_F(a_superseded_night, reaches_the_copy_once_whole) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_EQ(device_progress(), (progress{1, 0}));
  another_device_signs_in();
  vesk::test::answer_time_away(*server_, 28800);
  ASSERT_TRUE(vesk::logic::services::offline_mode().check_take_reward());
  using vesk::contents::offline_mode::logic::offline_mode_manager;
  ASSERT_TRUE(game_.frames_until([] { return !offline_mode_manager::getInstance().last_record().is_null(); }, 10000));
  const nlohmann::json night = offline_mode_manager::getInstance().last_record();
  ASSERT_EQ(night.value("clear_stage", 0), 99);
  ASSERT_EQ(night.value("earn_reward_box", 0), 4);
  const double gold = night.value("earn_gold", 0.0);
  ASSERT_GT(gold, 0);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned RESULT = vesk::common_lib::popup::popup_enums::POPUP_OFFLINE_MODE_RESULT;
  ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(RESULT); }, 5000));
  game_.run_ms(1000);
  const auto result =
      std::dynamic_pointer_cast<vesk::contents::offline_mode::ui::offline_mode_result>(popups.get_popup(RESULT));
  ASSERT_TRUE(result && result->btn_confirm());
  game_.tap(*result->btn_confirm());
  ASSERT_TRUE(
      game_.frames_until([&] { return popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_DUPLICATE); }, 10000));
  ASSERT_EQ(device_progress(), (progress{100, 4}));
  ASSERT_EQ(copy_goods().star_stone, 800) << "nothing went up over the other device's copy";

  const goods with_gold{COPY_GOODS.gold + gold, 800, 0};
  for (const char* start : {"the next start", "the start after"}) {
    ASSERT_NO_FATAL_FAILURE(start_again());
    EXPECT_EQ(device_goods(), with_gold) << start;
    EXPECT_EQ(device_progress(), (progress{100, 4})) << start;
    EXPECT_TRUE(game_.frames_until([&] { return copy_record("/dungeon/i/20/c_s") == 100; }, 10000)) << start;
  }
  game_.shut_down();
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  EXPECT_EQ(device_progress(), (progress{100, 4})) << "a new phone";
}

// The time-away questions answered as a server that keeps the last play report: 28,800 s away at
// first, each report carried out and answered a bare header, except while reports_fail, when one
// is answered an error page and not carried out. The copy holds 153 gold, so a night pays up to
// 37,143.
class a_lost_report : public a_night {
 protected:
  void SetUp() override {
    a_night::SetUp();
    {
      std::lock_guard lock(kept_->mutex);
      kept_->documents["S-9"] = document_of({153, 500, 0});
    }
    using clock = std::chrono::steady_clock;
    struct last_play {
      std::mutex lock;
      clock::time_point at = clock::now() - std::chrono::seconds(28800);
    };
    auto last = std::make_shared<last_play>();
    server_->on("game_end_time_get_req", [last](const fake_request&) {
      std::lock_guard hold(last->lock);
      return fake_game_server::reply(
          {std::to_string(std::chrono::duration_cast<std::chrono::seconds>(clock::now() - last->at).count())});
    });
    server_->on("game_end_time_update_req", [last, fail = reports_fail_, body = failed_body_](const fake_request&) {
      if (*fail) return *body;
      std::lock_guard hold(last->lock);
      last->at = clock::now();
      return std::string("h");
    });
  }
  void start_again() {
    server_->clear_requests();
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
    ASSERT_NO_FATAL_FAILURE(close_any_result());
  }
  std::shared_ptr<std::atomic<bool>> reports_fail_ = std::make_shared<std::atomic<bool>>(true);
  // What a failing report is answered (set before the first start).
  std::shared_ptr<std::string> failed_body_ = std::make_shared<std::string>(error_page());
};

// Every report answered an error page: the server counts the night's absence at each start, and
// the records, which paid it up to the night's end, pay it once.
TEST_F(a_lost_report, the_night_is_paid_once_whatever_the_server_counts) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_NO_FATAL_FAILURE(close_any_result());
  ASSERT_EQ(device_goods().gold, 37143);
  for (const char* start : {"the next start", "the start after"}) {
    ASSERT_NO_FATAL_FAILURE(start_again());
    EXPECT_GE(server_->count("game_end_time_get_req"), 1u) << start;
    EXPECT_EQ(device_goods().gold, 37143) << start;
    EXPECT_TRUE(game_.frames_until([&] { return copy_goods().gold == 37143; }, 10000)) << start;
  }
}

// The night's report lost (answered an error page or an empty body, or its reply cut), and every
// report after it answered an error page: owed, it is asked again on the owed work's clock, a
// minute after each try and never sooner. A report still owed when the run ends goes before the
// next start's question, and the server's answer settles it.
struct lost_report_row {
  const char* name;
  const char* body;  // null: an error page
  bool cut;
};
void PrintTo(const lost_report_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class lost_reports : public a_lost_report, public ::testing::WithParamInterface<lost_report_row> {};

TEST_P(lost_reports, are_owed_until_the_server_answers_one) {
  const lost_report_row& row = GetParam();
  if (row.body) *failed_body_ = row.body;
  if (row.cut) server_->cut_next_reply("game_end_time_update_req", fake_game_server::cut::reset, 0);
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_NO_FATAL_FAILURE(close_any_result());
  ASSERT_EQ(device_goods().gold, 37143);
  const auto reports = [&] { return server_->count("game_end_time_update_req"); };
  *failed_body_ = error_page();
  ASSERT_TRUE(game_.frames_until([&] { return reports() >= 2; }, 20000)) << "tried again";
  const std::size_t tried = reports();
  game_.run_ms(45000);
  EXPECT_EQ(reports(), tried) << "not sooner than a minute";
  game_.run_ms(20000);
  EXPECT_EQ(reports(), tried + 1) << "asked again on the owed clock";

  // Still owed as the run ends (its exit's report answered an error page too): the next start,
  // whose reports are answered, reports before it asks.
  server_->on("get_my_info2_req", [fail = reports_fail_](const fake_request&) {
    *fail = false;
    return fake_game_server::reply({std::to_string(LOOPBACK_CLOCK_SEC)});
  });
  ASSERT_NO_FATAL_FAILURE(start_again());
  std::vector<std::string> order;
  for (const auto& r : server_->requests())
    if (r.name == "game_end_time_update_req" || r.name == "game_end_time_get_req") order.push_back(r.name);
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "game_end_time_update_req");
  EXPECT_EQ(order[1], "game_end_time_get_req");
  EXPECT_EQ(device_goods().gold, 37143);
  const std::size_t answered = reports();
  game_.run_ms(130000);
  EXPECT_EQ(reports(), answered) << "settled: not asked again";
}

INSTANTIATE_TEST_SUITE_P(losses, lost_reports,
                         ::testing::Values(lost_report_row{"an_error_page", nullptr, false},
                                           lost_report_row{"an_empty_body", "", false},
                                           lost_report_row{"a_reply_cut", nullptr, true}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// --- The mailbox's notices ---

// The common popup once it shows, none when it does not within 3 s.
std::shared_ptr<vesk::ui::popups::common::common_popup> shown_notice(whole_game& in_game) {
  using vesk::common_lib::popup::popup_enums;
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  if (!in_game.frames_until([&] { return popups.is_show(popup_enums::POPUP_COMMON); }, 3000)) return nullptr;
  in_game.run_ms(1000);
  return std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(popups.get_popup(popup_enums::POPUP_COMMON));
}

// The lines a notice's message is laid out in: its height against that of two lines of the same
// field.
int lines_of(vesk::platform::text_field& in_field) {
  const std::string text = in_field.text();
  const float height = in_field.text_bounds().height;
  in_field.set_text("가");
  const float one = in_field.text_bounds().height;
  in_field.set_text("가\n가");
  const float two = in_field.text_bounds().height;
  in_field.set_text(text);
  return 1 + static_cast<int>(std::lround((height - one) / (two - one)));
}

// Message 5, paid on device 2, is listed again on device 1, whose copy names it paid: its 받기
// pays nothing and says why in one line under the message box's title.
TEST_F(two_devices, a_message_paid_on_another_device_says_so_at_its_receive) {
  ASSERT_NO_FATAL_FAILURE(start_new_device());
  ASSERT_NO_FATAL_FAILURE(device("two"));
  ASSERT_NO_FATAL_FAILURE(receive());
  ASSERT_TRUE(game_.frames_until([&] { return copy_goods().star_stone == 600; }, 10000));
  copy_went_up();
  ASSERT_NO_FATAL_FAILURE(device("one"));
  ASSERT_EQ(device_goods().star_stone, 600);
  *listed_ = true;
  ASSERT_TRUE(connect_manager::getInstance().message_receive(message_));
  const auto box = shown_notice(game_);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->txt_title()->text(), "메시지함");
  EXPECT_EQ(box->txt_desc()->text(), "다른 기기에서 이미 받았습니다.");
  EXPECT_EQ(lines_of(*box->txt_desc()), 1);
  EXPECT_TRUE(game_.capture("handed_once_message_paid_elsewhere.png"));
  EXPECT_EQ(device_goods().star_stone, 600);
}

// The mailbox's and the coupon window's notice under an awaited copy: each under a title, its
// two sentences on a line each.
TEST_F(handed_once, the_waiting_notices_have_a_title_and_a_line_a_sentence) {
  using vesk::common_lib::popup::popup_enums;
  ASSERT_NO_FATAL_FAILURE(start_with_the_copy_awaited());
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  const auto notice = [&] { return shown_notice(game_); };
  EXPECT_FALSE(
      connect_manager::getInstance().message_receive(vesk::contents::event::logic::message_data{5, 1, 0, 100}));
  auto box = notice();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->txt_title()->text(), "메시지함");
  EXPECT_EQ(lines_of(*box->txt_desc()), 2) << box->txt_desc()->text();
  EXPECT_TRUE(game_.capture("handed_once_mailbox_waits.png"));
  (void)popups.hide(popup_enums::POPUP_COMMON);
  game_.run_ms(1000);

  ASSERT_TRUE(popups.show(popup_enums::POPUP_COUPON));
  game_.run_ms(2000);
  const auto window =
      std::dynamic_pointer_cast<vesk::contents::event::ui::coupon::coupon>(popups.get_popup(popup_enums::POPUP_COUPON));
  ASSERT_TRUE(window && window->input());
  window->input()->set_text("ABCDEFGHIJKLMNOP");
  window->on_confirm();
  box = notice();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->txt_title()->text(), "쿠폰");
  EXPECT_EQ(lines_of(*box->txt_desc()), 2) << box->txt_desc()->text();
  EXPECT_TRUE(game_.capture("handed_once_coupon_waits.png"));
}

}  // namespace handed_once_test

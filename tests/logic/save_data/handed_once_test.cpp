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

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/coupon/coupon_connect_manager.h"
#include "contents/event/logic/message_data.h"
#include "contents/event/ui/coupon/coupon.h"
#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/user_data.h"
#include "logic/user/util/held_goods.h"
#include "platform/core/json_util.h"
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

// The copy names as many pays as the records keep, messages 1,001 to 2,000, and the box holds
// message 2,001 (100 star stones). Its pay drops the lowest name, and from then on the records
// no longer tell whether a message below 1,002 was paid: a note of message 5 ends unpaid, erring
// toward a message lost rather than paid twice.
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

#include "support/server/well_behaved_server.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "conf.h"
#include "support/server/fake_game_server.h"

namespace vesk::test {

void answer_boot(fake_game_server& in_server, const std::string& in_self) {
  in_server.on_reply("server_ip_get_req", {"ok", "1", in_self});
  // The client's version is current, asked by the one-store row or the play-store rows.
  for (const char* name : {"game_version_one_store_req", "game_version_play_store_req"})
    in_server.on_reply(name, {conf::CURRENT_VERSION});
  in_server.on_reply("account_register_req", {"1", "S-100"});
  in_server.on_reply("login_req", {"ok", "1"});
  in_server.on_reply("get_my_info2_req", {"1800000000"});
  // No reservation: a bare header.
  in_server.on("save_data_reserve_get_req", [](const fake_request&) { return std::string("h"); });
  in_server.on("reward_reserve_get_req", [](const fake_request&) { return std::string("h"); });
  // Nothing bought, held, refunded or due of the shop.
  for (const char* name : {"purchase_goods_get_req", "purchase_goods_reserve_get_req",
                           "purchase_goods_sub_reserve_get_req", "goods_period_refresh_req"})
    in_server.on(name, [](const fake_request&) { return std::string("h"); });
  in_server.on_reply("ban_get_req", {"0"});
  for (const char* name :
       {"tnkad_get_req", "user_name_set_req", "hero_rebirth_point_reset_req", "infinity_tower_restore_req",
        "log_add_req", "daily_mission_reset_req", "pvp_shop_buy_count_reset_req"})
    in_server.on_reply(name, {"0"});
  // The link is kept: its answer is the account's uid, the one linked.
  in_server.on("platform_add2_req",
               [](const fake_request& in_request) { return fake_game_server::reply({in_request.field("uid")}); });
  // A reset of the reserved rewards says it was done.
  in_server.on_reply("reward_reserve_reset_req", {"1"});
  // No kept arena result to settle and no season reward due.
  in_server.on_reply("pvp_end_req", {"-1"});
  in_server.on("pvp_reward_take_req", [](const fake_request&) { return std::string("h"); });
}

void answer_online_half(fake_game_server& in_server) {
  // The last save document the player uploaded (none before the first upload, which the
  // game reads as no copy kept and the arena as a rival without a document); handlers
  // run on the server's thread.
  struct kept_document {
    std::mutex mutex;
    std::string text;
  };
  auto kept = std::make_shared<kept_document>();
  // No account linked to the sign-in yet (the client links it), no newer copy kept.
  in_server.on("platform_get_req", [](const fake_request& in_request) {
    return fake_game_server::reply({"-1", "0", in_request.field("type"), in_request.field("id")});
  });
  in_server.on_reply("platform_version_get_req", {"-1"});
  for (const char* name : {"platform_version_set_req", "platform_version_add_req"}) in_server.on_reply(name, {"1"});
  in_server.on("save_data_save4_req", [kept](const fake_request& in_request) {
    const std::string document = in_request.field("data");
    if (!document.empty()) {
      std::lock_guard lock(kept->mutex);
      kept->text = document;
    }
    return fake_game_server::reply({"1"});
  });
  in_server.on("save_data_get2_req", [kept](const fake_request&) {
    std::lock_guard lock(kept->mutex);
    return fake_game_server::reply({kept->text});
  });
  in_server.on_reply("save_data_get_log_req", {""});
  // The arena: the client's version is current, the rival is the player's own upload.
  in_server.on_reply("pvp_enable_req", {"1", conf::CURRENT_VERSION});
  in_server.on_reply("pvp_find_enemy_req", {"rival", "1"});
  in_server.on_reply("user_name_get_req", {"rival"});
  in_server.on("pvp_ranking_record_get2_req", [](const fake_request& in_request) {
    // uid, score, wins, losses, attacks, rank of the player asked for.
    return fake_game_server::reply({in_request.field("uid"), "1000", "0", "0", "0", "1"});
  });
  in_server.on_reply("pvp_start_req", {"1"});
  in_server.on("pvp_end_req", [](const fake_request& in_request) {
    // The kept result of an earlier run ("-1" as the rival) has nothing to settle.
    if (in_request.field("enemy_uid") == "-1") return fake_game_server::reply({"-1"});
    const bool win = in_request.field("result") == "1";
    return fake_game_server::reply({win ? "1010" : "990", "1000", "0", "0", "1"});
  });
  // The developer rows' cash purchase, granted without a store receipt: the product
  // asked for is provided, and its reservation removed when the client has granted it.
  in_server.on("purchase_provide_req", [](const fake_request& in_request) {
    return fake_game_server::reply({"1", in_request.field("pid")});
  });
  in_server.on_reply("purchase_goods_reserve_remove_req", {"1"});
  in_server.on_reply("pvp_cooltime_refresh_req", {"5", "5", "0"});
  in_server.on_reply("pvp_cooltime_sub_req", {"1"});
  for (const char* name : {"pvp_ranking_get_req", "pvp_record_log_get_req", "pvp_hall_of_fame_get_req"})
    in_server.on(name, [](const fake_request&) { return std::string("h"); });
}

std::unique_ptr<fake_game_server> start_loopback_like() {
  auto server = std::make_unique<fake_game_server>();
  if (server->port() < 0) return nullptr;
  answer_boot(*server, server->address());
  answer_online_half(*server);
  server->on_any([](const fake_request&) { return std::string("h"); });
  return server;
}

void answer_time_away(fake_game_server& in_server, long in_away_sec) {
  using clock = std::chrono::steady_clock;
  // The handlers run on the server's thread.
  struct last_play {
    std::mutex lock;
    clock::time_point at;
  };
  auto last = std::make_shared<last_play>();
  last->at = clock::now() - std::chrono::seconds(in_away_sec);
  in_server.on("game_end_time_get_req", [last](const fake_request&) {
    std::lock_guard<std::mutex> hold(last->lock);
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(clock::now() - last->at).count();
    return fake_game_server::reply({std::to_string(away)});
  });
  in_server.on("game_end_time_update_req", [last](const fake_request&) {
    std::lock_guard<std::mutex> hold(last->lock);
    last->at = clock::now();
    return std::string("h");
  });
}

}  // namespace vesk::test

#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common_lib/save_data/save_transaction.h"
#include "contents/mission/api/new_day.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::mission::logic::daily_mission {

using vesk::logic::network::http_connect;

daily_mission_connect_manager& daily_mission_connect_manager::getInstance() {
  static daily_mission_connect_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool daily_mission_connect_manager::reset_req() {
  // The server hands each new day out once: run on records that the awaited copy then
  // replaces, the day's resets would be lost. It waits for a login whose copy has loaded.
  if (vesk::logic::user::handed_once::waits()) return false;
  vesk::logic::network::form_fields fields{
      {"uid", vesk::logic::user::user_data::getInstance().uid()},
      {"db_idx", std::to_string(vesk::logic::network::Session::getInstance().db_idx())}};
  auto& http = http_connect::getInstance();
  if (!http.send(
          vesk::logic::network::PacketIDManager::PACKET_DAILY_MISSION_RESET_REQ, std::move(fields),
          [](const std::vector<std::string>& in_answer) { getInstance().on_reset_req(in_answer); }, true))
    return false;
  // A refused send must not leave the login batch waiting for an answer that never
  // comes, so the query is counted only once queued; a dropped one is counted out again.
  if (vesk::logic::game::game_connect_manager::getInstance().add_send_basic_packet_count()) {
    ++counted_;
    (void)http.set_on_drop(http.last_accepted_id(), [] {
      auto& self = getInstance();
      if (self.counted_ < 1) return;
      --self.counted_;
      (void)vesk::logic::game::game_connect_manager::getInstance().sub_send_basic_packet_count();
    });
  }
  return true;
}

void daily_mission_connect_manager::on_reset_req(const std::vector<std::string>& in_answer) {
  // Only a query counted into the login batch counts itself out of it.
  if (counted_ > 0) {
    --counted_;
    (void)vesk::logic::game::game_connect_manager::getInstance().sub_send_basic_packet_count();
  }
  if (vesk::logic::user::util::answer_reader::int_at(in_answer, 1).value_or(0) != 1) return;
  // The day's resets and their hold are stored together.
  common_lib::save_data::save_transaction transaction;
  std::string seen = vesk::platform::dump_json(seen_before_new_day());
  new_day_records();
  vesk::logic::user::handed_once::taken({NEW_DAY_KIND, "", {}, {}, std::move(seen)});
}

nlohmann::json daily_mission_connect_manager::seen_before_new_day() {
  return nlohmann::json{{"missions", nlohmann::json(daily_mission_info_manager::getInstance().save_info())},
                        {"renewals", api::new_day::getInstance().seen()}};
}

void daily_mission_connect_manager::new_day_again(const nlohmann::json& in_seen) {
  if (!in_seen.is_object()) {
    new_day_records();
    return;
  }
  auto& daily = daily_mission_info_manager::getInstance();
  const auto missions = in_seen.find("missions");
  (void)daily.reset_again(missions != in_seen.end() ? *missions : nlohmann::json());
  daily.dispatch_refresh();
  const auto renewals = in_seen.find("renewals");
  api::new_day::getInstance().run_again(renewals != in_seen.end() ? *renewals : nlohmann::json());
}

void daily_mission_connect_manager::new_day_records() {
  auto& daily = daily_mission_info_manager::getInstance();
  (void)daily.reset();
  daily.dispatch_refresh();
  api::new_day::getInstance().run();
}

}  // namespace vesk::contents::mission::logic::daily_mission

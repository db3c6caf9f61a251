#include "contents/offline_mode/logic/offline_mode_connect_manager.h"

#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"

namespace vesk::contents::offline_mode::logic {

using vesk::logic::network::PacketIDManager;

namespace {
vesk::logic::network::form_fields uid_db_idx() {
  return {{"uid", vesk::logic::user::user_data::getInstance().uid()},
          {"db_idx", std::to_string(vesk::logic::network::Session::getInstance().db_idx())}};
}
}  // namespace

offline_mode_connect_manager& offline_mode_connect_manager::getInstance() {
  static offline_mode_connect_manager instance;
  return instance;
}

bool offline_mode_connect_manager::game_end_time_get() {
  vesk::logic::network::http_connect::getInstance().send(
      PacketIDManager::PACKET_GAME_END_TIME_GET_REQ, uid_db_idx(),
      [](const std::vector<std::string>& in_answer) { getInstance().on_game_end_time_get(in_answer); }, true);
  return true;
}

bool offline_mode_connect_manager::game_end_time_update() {
  // The report ends the absence the server counts: while the account's copy is awaited the time
  // away waits untaken (offline_mode_manager::check_take_reward), and so does the report.
  if (vesk::logic::user::handed_once::waits()) return false;
  return vesk::logic::network::http_connect::getInstance().send(PacketIDManager::PACKET_GAME_END_TIME_UPDATE_REQ,
                                                                uid_db_idx(), nullptr, true, true);
}

void offline_mode_connect_manager::on_game_end_time_get(const std::vector<std::string>& in_answer) {
  // A time that is missing or not a number would pass the bounds as zero clears with
  // half a stage's gold: such a reply gives nothing and reports nothing.
  auto sec = vesk::logic::user::util::answer_reader::num_at(in_answer, 1);
  if (!sec) {
    vesk::logic::log::log::getInstance().print_trace("offline_mode_mgr", "time away answer without a number, ignored");
    return;
  }
  offline_mode_manager::getInstance().take_reward(*sec);
  game_end_time_update();
}

}  // namespace vesk::contents::offline_mode::logic

#include "contents/offline_mode/logic/offline_mode_connect_manager.h"

#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/connect_requests.h"
#include "platform/core/storage.h"

namespace vesk::contents::offline_mode::logic {

using vesk::logic::network::PacketIDManager;

namespace {
constexpr const char* OWED_REPORT = "time away report";

vesk::logic::network::form_fields uid_db_idx() {
  return {{"uid", vesk::logic::user::user_data::getInstance().uid()},
          {"db_idx", std::to_string(vesk::logic::network::Session::getInstance().db_idx())}};
}

void trace_report(const std::string& in_text) {
  vesk::logic::log::log::getInstance().print_trace("offline_mode_mgr", in_text);
}
}  // namespace

offline_mode_connect_manager& offline_mode_connect_manager::getInstance() {
  static offline_mode_connect_manager instance;
  return instance;
}

bool offline_mode_connect_manager::report_owed(const std::string& in_account) {
  if (in_account.empty()) return false;
  const auto owed = platform::local_storage::getInstance().get(REPORT_OWED_STORAGE);
  return owed && *owed == in_account;
}

bool offline_mode_connect_manager::game_end_time_get() {
  // An absence whose report did not reach the server is still counted from before it: the report
  // goes first, in the same queue, so that the question counts from it.
  if (report_owed(vesk::logic::user::user_data::getInstance().uid())) (void)report(true);
  vesk::logic::network::http_connect::getInstance().send(
      PacketIDManager::PACKET_GAME_END_TIME_GET_REQ, uid_db_idx(),
      [](const std::vector<std::string>& in_answer) { getInstance().on_game_end_time_get(in_answer); }, true);
  return true;
}

bool offline_mode_connect_manager::game_end_time_update() { return report(false); }

bool offline_mode_connect_manager::report(bool in_queued) {
  // The report ends the absence the server counts: while the account's copy is awaited the time
  // away waits untaken (offline_mode_manager::check_take_reward), and so does the report.
  if (vesk::logic::user::handed_once::waits()) return false;
  const std::string account = vesk::logic::user::user_data::getInstance().uid();
  auto& http = vesk::logic::network::http_connect::getInstance();
  const bool sent = http.send(
      PacketIDManager::PACKET_GAME_END_TIME_UPDATE_REQ, uid_db_idx(),
      [account](const std::vector<std::string>& in_answer) { getInstance().on_reported(account, in_answer); }, true,
      !in_queued);
  // A report not sent (the game offline) reports nothing: the time until the next one is the
  // absence the server counts, as ever.
  if (sent) (void)http.set_on_drop(http.last_accepted_id(), [account] { getInstance().report_lost(account); });
  return sent;
}

void offline_mode_connect_manager::on_reported(const std::string& in_account,
                                               const std::vector<std::string>& in_answer) {
  if (!vesk::logic::user::util::connect::in_servers_form(in_answer)) {
    report_lost(in_account);
    return;
  }
  if (report_owed(in_account)) {
    (void)platform::local_storage::getInstance().remove(REPORT_OWED_STORAGE);
    trace_report("the owed play report was answered");
  }
  vesk::logic::user::handed_once::settle(OWED_REPORT);
}

void offline_mode_connect_manager::report_lost(const std::string& in_account) {
  if (in_account.empty()) return;
  if (!report_owed(in_account)) {
    (void)platform::local_storage::getInstance().set(REPORT_OWED_STORAGE, in_account);
    trace_report("the play report had no answer in the servers' form: owed until one is answered");
  }
  vesk::logic::user::handed_once::owe(OWED_REPORT, [] {
    // Another account's report (one reset away) waits for that account's next start.
    if (report_owed(vesk::logic::user::user_data::getInstance().uid()))
      (void)getInstance().report(false);
    else
      vesk::logic::user::handed_once::settle(OWED_REPORT);
  });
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

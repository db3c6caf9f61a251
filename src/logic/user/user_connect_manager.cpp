// The account's basic requests (the server clock, the name, the ban query) and the download of
// its copy with its fallback to the server's logged copy.
#include "logic/user/user_connect_manager.h"

#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/util/util_parse.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/connect_requests.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::user {

using network::PacketIDManager;
using util::answer_reader;
using util::reserve_ledger;
namespace connect = util::connect;

namespace {
using common_lib::popup::popup_enums;

void sync_complete() { game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE); }
}  // namespace

user_connect_manager& user_connect_manager::getInstance() {
  static user_connect_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void user_connect_manager::clear() {
  remove_event_listeners();
  is_banned_ = false;
  removing_.clear();
  reading_.clear();
  writing_.clear();
  owed_.clear();
  owed_account_.clear();
  owed_stamp_ = 0;
  ended_stamp_ = 0;
  owed_where_ = {};
  server_listener_.reset();
  change_.reset();
  last_unformed_.clear();
  change_check_.clear_timeout();
}

void user_connect_manager::send_my_info_req() {
  game::game_etc_manager::getInstance().set_did_receive_my_info(false);
  connect::send(PacketIDManager::PACKET_GET_MY_INFO_REQ, connect::uid_db_idx(),
                [](const std::vector<std::string>& in_answer) { getInstance().on_my_info(in_answer); });
}

void user_connect_manager::on_my_info(const std::vector<std::string>& in_answer) {
  // A missing or non-numeric clock would set the offset to minus the device clock:
  // such an answer leaves the game clock as it was.
  auto server_sec = answer_reader::num_at(in_answer, 1);
  if (!server_sec) {
    log::log::getInstance().print_trace("user_connect_manager", "server time answer without a clock, ignored");
    return;
  }
  auto& hub = game::game_manager::getInstance();
  game::game_etc_manager::getInstance().set_did_receive_my_info(true);
  double server_ms = *server_sec * 1000;
  double device_ms = hub.date_time();
  hub.set_server_time_offset(server_ms - device_ms);
  log::log::getInstance().print_trace(
      "user_connect_manager", "server time : " + std::to_string(server_ms) + ", device time : " +
                                  std::to_string(device_ms) + ", offset : " + std::to_string(hub.server_time_offset()));
  auto& offline = services::offline_mode();
  if (offline.need_take_reward()) offline.check_take_reward();
}

void user_connect_manager::user_name_set_req(const std::string& in_name) {
  auto& user = user_data::getInstance();
  network::form_fields fields{{"uid", user.uid()},
                              {"name", in_name.empty() ? user.uid() : in_name},
                              {"db_idx", std::to_string(network::Session::getInstance().db_idx())}};
  connect::send(PacketIDManager::PACKET_USER_NAME_SET_REQ, std::move(fields), nullptr);
}

void user_connect_manager::ban_get_req() {
  connect::send(PacketIDManager::PACKET_BAN_GET_REQ, network::form_fields{{"uid", user_data::getInstance().uid()}},
                [](const std::vector<std::string>& in_answer) { getInstance().on_ban(in_answer); });
}

void user_connect_manager::on_ban(const std::vector<std::string>& in_answer) {
  auto flag = answer_reader::int_at(in_answer, 1);
  // Only a clear non-zero number bans: an error page or an empty field is no verdict.
  if (!flag || *flag == 0) return;
  is_banned_ = true;
  // The notice itself switches the network off and ends a running tutorial when it shows.
  services::popups().show_popup(popup_enums::POPUP_BAN, "BAN_DESC", "",
                                [] { game::game_etc_manager::getInstance().exit_game(); });
}

bool user_connect_manager::save_data_get() {
  if (user_data::getInstance().uid().empty()) return false;
  // The document is the account's whose uid it was asked with: records reset before it
  // comes are another account's and do not take it.
  return connect::send(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ, connect::uid_db_idx(true),
                       user_data::getInstance().for_these_records(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ,
                                                                  [](const std::vector<std::string>& in_answer) {
                                                                    getInstance().on_save_data_get(in_answer);
                                                                  }));
}

void user_connect_manager::on_save_data_get(const std::vector<std::string>& in_answer) {
  using form = network::util::util_parse::document_answer::form;
  const auto answer = network::util::util_parse::save_document(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ, in_answer);
  auto& manager = logic::save_data::save_data_manager::getInstance();
  if (in_answer.size() < 2 || in_answer[1].empty() || answer.what == form::none) {
    // No document in the answer: the logged copy is asked. Whether the server said, in its own
    // form, that it keeps none decides what the log's own "none" means; an answer that is not
    // the server's (an error page, an empty body, bare bars) says nothing of what it keeps.
    const bool none = answer.what == form::none;
    const std::string first = network::util::util_parse::quoted_answer();
    bool sent = !user_data::getInstance().uid().empty() &&
                connect::send(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ, connect::uid_db_idx(true),
                              user_data::getInstance().for_these_records(
                                  PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ,
                                  [none, first](const std::vector<std::string>& in_log) {
                                    getInstance().on_save_data_get_log(in_log, none, first);
                                  }));
    if (!sent) {
      manager.warn_copy_not_applied(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ,
                                    none ? "no save document" : "text not in the servers' form", first);
      sync_complete();
    }
    return;
  }
  if (answer.what == form::document) {
    manager.load_account_copy(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ, answer.text);
    return;
  }
  manager.warn_copy_not_applied(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ, "text not in the servers' form",
                                network::util::util_parse::quoted_answer());
  sync_complete();
}

void user_connect_manager::on_save_data_get_log(const std::vector<std::string>& in_answer, bool in_none_before,
                                                const std::string& in_first_answer) {
  using form = network::util::util_parse::document_answer::form;
  auto& manager = logic::save_data::save_data_manager::getInstance();
  const auto answer =
      network::util::util_parse::save_document(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ, in_answer);
  if (answer.what == form::document) {
    manager.load_account_copy(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ, answer.text);
    return;
  }
  if (answer.what == form::none) {
    // Both answered that the account keeps no document: there is no copy to wait for.
    if (in_none_before) {
      manager.copy_not_kept(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ);
      return;
    }
    // The log honestly has no logged copy, but the document's own request said nothing: the
    // copy may well be there, so the warning names that answer.
    manager.warn_copy_not_applied(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ,
                                  "text not in the servers' form, and its logged copy is none", in_first_answer);
  } else {
    manager.warn_copy_not_applied(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ, "text not in the servers' form",
                                  network::util::util_parse::quoted_answer());
  }
  sync_complete();
}

}  // namespace vesk::logic::user

// The owed uploads: the upload once more after a grant's end or a take, asked again on the
// owed work's clock until stored.
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/connect_requests.h"
#include "logic/user/util/reserve_ledger.h"

namespace vesk::logic::user {

using util::reserve_ledger;
namespace connect = util::connect;

void user_connect_manager::listen_for_server() {
  network::http_connect::getInstance().set_on_answered([](uint64_t, const std::vector<std::string>& in_answer) {
    const bool in_form = connect::in_servers_form(in_answer);
    if (!in_form && getInstance().change_)
      getInstance().last_unformed_ = network::http_connect::getInstance().describe_answer(in_answer);
    getInstance().owed_.answered(in_form);
  });
  if (server_listener_.active()) return;
  server_listener_ =
      game::game_manager::getInstance().listen(game::game_enum::SERVER_STATUS_RESULT, [](bool in_available) {
        if (!in_available) return;
        getInstance().owe_grants_upload();
        getInstance().owed_.back_online();
      });
}

void user_connect_manager::owe_grants_upload() {
  // Grants that no stored upload holds yet (their upload, or its version request, dropped at
  // the switch offline) leave their removal or reset waiting for an upload that only a later
  // save would ask: that upload is owed, as the upload once more is.
  const std::string account = user_data::getInstance().uid();
  if (account.empty() || !reserve_ledger::row_keeps_copy() || owed_.owes(connect::OWED_UPLOAD)) return;
  if (reserve_ledger::getInstance().outside_copy(account).empty()) return;
  if (logic::save_data::save_data_manager::awaited_copy_version(account)) return;
  owed_account_ = account;
  owed_stamp_ = ++ended_stamp_;
  owed_.owe(
      connect::OWED_UPLOAD, [] { getInstance().ask_owed_upload(); }, false, connect::upload_under_way);
}

void user_connect_manager::upload_without_ended(const std::string& in_account) {
  // Another account's records (one reset away) are not here to upload: its copy names the
  // grant until those records go up again.
  if (in_account != user_data::getInstance().uid()) return;
  // A row that uploads only at its save buttons keeps that rule: its next save carries it.
  if (!reserve_ledger::row_keeps_copy()) return;
  // Nothing goes up over a copy still awaited: the ledger follows that copy once it is read.
  if (logic::save_data::save_data_manager::awaited_copy_version(in_account)) return;
  owe_upload(in_account, connect::here());
}

void user_connect_manager::upload_taken(logic::save_data::save_data_manager::asked_from in_where) {
  const std::string account = user_data::getInstance().uid();
  // A row that uploads only at its save buttons asks as it always did: the save is refused
  // there, and the player's next save carries the good.
  if (account.empty() || !reserve_ledger::row_keeps_copy() ||
      logic::save_data::save_data_manager::awaited_copy_version(account)) {
    (void)logic::save_data::save_data_manager::getInstance().sync(-1, true, in_where);
    return;
  }
  owe_upload(account, in_where);
}

void user_connect_manager::owe_upload(const std::string& in_account,
                                      logic::save_data::save_data_manager::asked_from in_where) {
  owed_account_ = in_account;
  owed_stamp_ = ++ended_stamp_;
  owed_where_ = in_where;
  // Asked now, as the grant's end or the take asks it; then on the owed work's own clock until
  // stored.
  owed_.owe(
      connect::OWED_UPLOAD, [] { getInstance().ask_owed_upload(); }, true, connect::upload_under_way);
  listen_for_server();
}

void user_connect_manager::ask_owed_upload() {
  // The records were reset since, or their copy is awaited now: nothing of theirs is owed.
  if (owed_account_.empty() || owed_account_ != user_data::getInstance().uid() ||
      logic::save_data::save_data_manager::awaited_copy_version(owed_account_)) {
    owed_account_.clear();
    owed_.settle(connect::OWED_UPLOAD);
    return;
  }
  (void)logic::save_data::save_data_manager::getInstance().sync(-1, true, owed_where_);
}

void user_connect_manager::owe_request(const std::string& in_item, std::function<void()> in_ask) {
  // Owed from its loss: first tried once the server can be reached again, then a minute apart.
  owed_.owe(connect::owed_request(in_item), std::move(in_ask));
  listen_for_server();
}

void user_connect_manager::settle_request(const std::string& in_item) { owed_.settle(connect::owed_request(in_item)); }

bool user_connect_manager::message_notes_wait(const std::string& in_account) const {
  return list_readers_.count(reserve_ledger::KIND_MESSAGE) > 0 &&
         !reserve_ledger::getInstance().pending(reserve_ledger::KIND_MESSAGE, in_account).empty();
}

bool user_connect_manager::owes_for(const std::string& in_account) const {
  if (in_account.empty()) return false;
  for (const char* kind : {reserve_ledger::KIND_PURCHASE, reserve_ledger::KIND_REWARD, reserve_ledger::KIND_REFUND,
                           reserve_ledger::KIND_RESTORE})
    if (owed_.owes(connect::owed_list(kind, in_account)) || reading_.count({kind, in_account}) > 0) return true;
  if (message_notes_wait(in_account)) return true;
  const auto& http = network::http_connect::getInstance();
  for (const auto& [id, list] : writing_)
    if (list.second == in_account && http.is_queued(id)) return true;
  // A restore's upload is owed for the records' own account.
  if (owed_.owes(connect::OWED_RESTORE_UPLOAD) && in_account == user_data::getInstance().uid()) return true;
  return owed_.owes(connect::OWED_UPLOAD) && owed_account_ == in_account;
}

void user_connect_manager::on_upload_stored(const std::string& in_account, uint64_t in_stamp) {
  if (owed_account_.empty() || in_account != owed_account_ || in_stamp < owed_stamp_) return;
  owed_account_.clear();
  owed_.settle(connect::OWED_UPLOAD);
}

}  // namespace vesk::logic::user

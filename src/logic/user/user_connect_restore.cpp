// The operator-reserved save: its read, the restore applied once, and its reset once the
// account's copy holds it.
#include <algorithm>

#include "common_lib/save_data/save_data_abstract.h"
#include "common_lib/save_data/save_transaction.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/util/util_parse.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/connect_requests.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/trace.h"

namespace vesk::logic::user {

using network::PacketIDManager;
using util::reserve_ledger;
namespace connect = util::connect;

namespace {
// A restore's upload, however often it goes, is named in its warnings by the answer that
// applied it.
const logic::save_data::save_data_manager::asked_from RESTORE_UPLOAD{connect::CLASS_FILE, "on_save_data_reserve"};
}  // namespace

void user_connect_manager::save_data_reserve_get() {
  game::game_connect_manager::getInstance().add_send_basic_packet_count();
  // The reserved document is the account's whose uid it was asked with, as in save_data_get.
  connect::send(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ, connect::uid_db_idx(),
                [load = user_data::getInstance().for_these_records(
                     PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ, [](const std::vector<std::string>& in_answer) {
                       getInstance().on_save_data_reserve(in_answer);
                     })](const std::vector<std::string>& in_answer) mutable {
                  if (!load(in_answer)) game::game_connect_manager::getInstance().sub_send_basic_packet_count();
                });
}

void user_connect_manager::on_save_data_reserve(const std::vector<std::string>& in_answer) {
  game::game_connect_manager::getInstance().sub_send_basic_packet_count();
  on_reserved_save(in_answer);
}

bool user_connect_manager::read_reserved_save() {
  return connect::send(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ, connect::uid_db_idx(),
                       user_data::getInstance().for_these_records(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ,
                                                                  [](const std::vector<std::string>& in_answer) {
                                                                    getInstance().on_reserved_save(in_answer);
                                                                  }));
}

void user_connect_manager::on_reserved_save(const std::vector<std::string>& in_answer) {
  using form = network::util::util_parse::document_answer::form;
  auto& ledger = reserve_ledger::getInstance();
  const std::string account = user_data::getInstance().uid();
  // The server's none (the bare header, an empty field, "-1"): a restore noted here was reset
  // there, its reset's answer lost, and its note ends.
  if (in_answer.size() < 2) {
    if (connect::in_servers_form(in_answer)) (void)settle_list(reserve_ledger::KIND_RESTORE, account, {}, true);
    return;
  }
  // The document is read and checked before the server is told to drop it: a refused
  // one stays there (for the operator to mend), and only an applied one is reset.
  const auto answer =
      network::util::util_parse::save_document(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ, in_answer);
  if (answer.what != form::document) {
    if (answer.what == form::none)
      (void)settle_list(reserve_ledger::KIND_RESTORE, account, {}, true);
    else
      network::util::util_parse::warn_unreadable(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ,
                                                 "reserved save document");
    return;
  }
  auto& manager = logic::save_data::save_data_manager::getInstance();
  // Applied over records that the awaited copy then replaces, the restore would be lost on the
  // device and reset on the server: it stays there for the first login whose copy has loaded.
  if (handed_once::waits()) {
    platform::trace("user_connect_manager",
                    "reserved save document left on the server until the account's copy has loaded");
    return;
  }
  // The same document applied here before (its reset unanswered, or held for the copy) is
  // settled, not applied again over the play since; a restore noted for another document is
  // no longer held there and its note ends.
  const std::string key = reserve_ledger::restore_key(answer.text);
  if (!settle_list(reserve_ledger::KIND_RESTORE, account, {{key, 1}}, true).empty()) {
    settle_restore(account);
    return;
  }
  {
    // The note and the restored records are stored together: a crash leaves both or neither.
    common_lib::save_data::save_transaction transaction;
    if (!manager.load_data_from_cloud(answer.text, true)) {
      platform::trace_warning("user_connect_manager",
                              "reserved save document refused, left on the server: " +
                                  common_lib::save_data::save_data_abstract::log_excerpt(answer.text));
      return;
    }
    // Noted after the load, which settles the ledger against the document's own user record.
    (void)ledger.record(reserve_ledger::KIND_RESTORE, key, connect::now_ms());
  }
  // Reset before the account's copy holds the restore, a reset of the records here (a new
  // phone, the data cleared) would lose it: the reset waits for an upload stored, which is
  // owed until then. A row that keeps no copy resets at once.
  if (ledger.has_outside_copy(reserve_ledger::KIND_RESTORE, account)) {
    owe_restore_upload();
    return;
  }
  (void)send_restore_reset(account);
  manager.save_data_to_server(true, RESTORE_UPLOAD);
}

void user_connect_manager::settle_restore(const std::string& in_account) {
  if (reserve_ledger::getInstance().has_outside_copy(reserve_ledger::KIND_RESTORE, in_account))
    owe_restore_upload();
  else
    (void)send_restore_reset(in_account);
}

bool user_connect_manager::send_restore_reset(const std::string& in_account) {
  return send_reserve_reset(PacketIDManager::PACKET_SAVE_DATA_RESERVE_RESET_REQ, reserve_ledger::KIND_RESTORE,
                            in_account);
}

void user_connect_manager::owe_restore_upload() {
  // Asked now; then on the owed work's clock until an upload holding the restore is stored.
  owed_.owe(
      connect::OWED_RESTORE_UPLOAD, [] { getInstance().ask_restore_upload(); }, true, connect::upload_under_way);
  listen_for_server();
}

void user_connect_manager::ask_restore_upload() {
  const std::string& account = user_data::getInstance().uid();
  // The copy holds the restore now, or the records holding it are gone (reset, or replaced by
  // a copy): nothing of it is owed.
  if (!reserve_ledger::getInstance().has_outside_copy(reserve_ledger::KIND_RESTORE, account) ||
      logic::save_data::save_data_manager::awaited_copy_version(account)) {
    owed_.settle(connect::OWED_RESTORE_UPLOAD);
    return;
  }
  (void)logic::save_data::save_data_manager::getInstance().save_data_to_server(true, RESTORE_UPLOAD);
}

void user_connect_manager::settle_restores(const std::vector<reserve_ledger::entry>& in_entries) {
  const std::string& account = user_data::getInstance().uid();
  const bool reached = std::any_of(in_entries.begin(), in_entries.end(), [&](const reserve_ledger::entry& in_e) {
    return in_e.kind == reserve_ledger::KIND_RESTORE && in_e.account == account;
  });
  if (reserve_ledger::getInstance().has_outside_copy(reserve_ledger::KIND_RESTORE, account)) return;
  owed_.settle(connect::OWED_RESTORE_UPLOAD);
  if (!reached) return;
  // The operator may have placed another document since this one was read: its reset would
  // drop that one unapplied. The reserved save is read again first, owed until answered in
  // the servers' form, and its answer decides: the same document sends the reset, another is
  // a new restore, and none ends the note.
  owed_.owe(
      connect::owed_list(reserve_ledger::KIND_RESTORE, account),
      [account] { getInstance().read_again(reserve_ledger::KIND_RESTORE, account); }, true);
  listen_for_server();
}

}  // namespace vesk::logic::user

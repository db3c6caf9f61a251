#include "logic/user/user_connect_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "common_lib/save_data/save_transaction.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::user {

using network::PacketIDManager;
using util::answer_reader;
using util::reserve_ledger;

namespace {
using common_lib::popup::popup_enums;

network::form_fields uid_db_idx(bool in_zero_for_negative = false) {
  int32_t db_idx = network::Session::getInstance().db_idx();
  if (in_zero_for_negative && db_idx < 0) db_idx = 0;
  return {{"uid", user_data::getInstance().uid()}, {"db_idx", std::to_string(db_idx)}};
}

bool send(const char* in_name, network::form_fields in_fields, network::http_connect::answer_fn in_fn) {
  return network::http_connect::getInstance().send(in_name, std::move(in_fields), std::move(in_fn), true);
}

// An answer in the servers' own form (their header first): any other body (an error page, an
// empty or cut one) says nothing of what the server did.
bool in_servers_form(const std::vector<std::string>& in_answer) {
  return !in_answer.empty() && in_answer[0] == network::http_connect::ANSWER_HEADER;
}

// The owed work's items: the upload once more, the upload of a restore until stored, and
// each held list (kind, account) to read again.
constexpr const char* OWED_UPLOAD = "upload";
constexpr const char* OWED_RESTORE_UPLOAD = "restore upload";
std::string owed_list(const std::string& in_kind, const std::string& in_account) {
  return "list|" + in_kind + "|" + in_account;
}

void sync_complete() { game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE); }

double now_ms() { return game::game_manager::getInstance().current_date_time(); }

// A restore's upload, however often it goes, is named in its warnings by the answer that
// applied it.
const logic::save_data::save_data_manager::asked_from RESTORE_UPLOAD{__FILE__, "on_save_data_reserve"};
// How often an account change that waits looks at its account's owed work.
constexpr double CHANGE_CHECK_MS = 100;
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
  owed_.clear();
  owed_account_.clear();
  owed_stamp_ = 0;
  ended_stamp_ = 0;
  owed_where_ = {};
  server_listener_.reset();
  change_.reset();
  change_check_.clear_timeout();
}

void user_connect_manager::send_my_info_req() {
  game::game_etc_manager::getInstance().set_did_receive_my_info(false);
  send(PacketIDManager::PACKET_GET_MY_INFO_REQ, uid_db_idx(),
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
  send(PacketIDManager::PACKET_USER_NAME_SET_REQ, std::move(fields), nullptr);
}

void user_connect_manager::ban_get_req() {
  send(PacketIDManager::PACKET_BAN_GET_REQ, network::form_fields{{"uid", user_data::getInstance().uid()}},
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

void user_connect_manager::save_data_reserve_get() {
  game::game_connect_manager::getInstance().add_send_basic_packet_count();
  // The reserved document is the account's whose uid it was asked with, as in save_data_get.
  send(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ, uid_db_idx(),
       [load = user_data::getInstance().for_these_records(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ,
                                                          [](const std::vector<std::string>& in_answer) {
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
  return send(PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ, uid_db_idx(),
              user_data::getInstance().for_these_records(
                  PacketIDManager::PACKET_SAVE_DATA_RESERVE_GET_REQ,
                  [](const std::vector<std::string>& in_answer) { getInstance().on_reserved_save(in_answer); }));
}

void user_connect_manager::on_reserved_save(const std::vector<std::string>& in_answer) {
  using form = network::util::util_parse::document_answer::form;
  auto& ledger = reserve_ledger::getInstance();
  const std::string account = user_data::getInstance().uid();
  // The server's none (the bare header, an empty field, "-1"): a restore noted here was reset
  // there, its reset's answer lost, and its note ends.
  if (in_answer.size() < 2) {
    if (in_servers_form(in_answer)) (void)settle_list(reserve_ledger::KIND_RESTORE, account, {}, true);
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
    (void)ledger.record(reserve_ledger::KIND_RESTORE, key, now_ms());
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
      OWED_RESTORE_UPLOAD, [] { getInstance().ask_restore_upload(); }, true);
  listen_for_server();
}

void user_connect_manager::ask_restore_upload() {
  const std::string& account = user_data::getInstance().uid();
  // The copy holds the restore now, or the records holding it are gone (reset, or replaced by
  // a copy): nothing of it is owed.
  if (!reserve_ledger::getInstance().has_outside_copy(reserve_ledger::KIND_RESTORE, account) ||
      logic::save_data::save_data_manager::awaited_copy_version(account)) {
    owed_.settle(OWED_RESTORE_UPLOAD);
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
  owed_.settle(OWED_RESTORE_UPLOAD);
  if (!reached) return;
  // The operator may have placed another document since this one was read: its reset would
  // drop that one unapplied. The reserved save is read again first, owed until answered in
  // the servers' form, and its answer decides: the same document sends the reset, another is
  // a new restore, and none ends the note.
  owed_.owe(
      owed_list(reserve_ledger::KIND_RESTORE, account),
      [account] { getInstance().read_again(reserve_ledger::KIND_RESTORE, account); }, true);
  listen_for_server();
}

bool user_connect_manager::reward_reserve_get(std::function<void()> in_answered) {
  // The rewards are the account's whose uid it was asked with: after a reset of the records
  // they stay on the server for it, neither granted into the new records nor reset there.
  auto& user = user_data::getInstance();
  auto settle = user.for_these_records(
      PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ,
      [account = user.uid()](const std::vector<std::string>& in_answer) {
        getInstance().on_reward_reserve(in_answer, account);
      },
      [](const std::vector<std::string>& in_answer) {
        if (!answer_reader::is_list(in_answer, PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ)) return;
        // Three fields a reward; a lone "-1" is the servers' list of none.
        const std::size_t fields = in_answer.size() - 1;
        const bool none = fields == 1 && in_answer[1] == "-1";
        user_data::warn_held_list_dropped(PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ, "reserved rewards",
                                          none ? 0 : (fields + 2) / 3);
      });
  return send(PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ, uid_db_idx(),
              [settle = std::move(settle),
               answered = std::move(in_answered)](const std::vector<std::string>& in_answer) mutable {
                if (answered) answered();
                (void)settle(in_answer);
              });
}

void user_connect_manager::on_reward_reserve(const std::vector<std::string>& in_answer, const std::string& in_account) {
  // Only a list settles the ledger: the bare header is the empty list, while an empty
  // body, an error header or garbage tells nothing of what the server holds.
  if (!answer_reader::is_list(in_answer, PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ)) return;
  struct listed_reward {
    int32_t type;
    int32_t index;
    double value;
    std::string key;
  };
  std::vector<listed_reward> valid;
  std::map<std::string, int> listed;
  // Why the list does not read whole ("" when it does): a row cut short or with a field
  // that is no number may hide a reward the server still holds, so such a list ends no
  // entry. A lone "-1" is the servers' list of nothing.
  std::string why;
  // Whether some row reads as three numbers, though it may still be skipped.
  bool any_reads = false;
  const bool nothing = in_answer.size() == 2 && in_answer[1] == "-1";
  for (std::size_t pos = 1; pos < in_answer.size() && !nothing; pos += 3) {
    auto type = answer_reader::int_at(in_answer, pos);
    auto index = answer_reader::int_at(in_answer, pos + 1);
    auto value = answer_reader::num_at(in_answer, pos + 2);
    // A type or index that is no number is never read as 0 (gold): the row is skipped.
    if (!type || !index || !value) {
      if (why.empty())
        why = pos + 2 >= in_answer.size() ? "the last row is cut short"
                                          : "row at field " + std::to_string(pos) + " is not three numbers";
      continue;
    }
    any_reads = true;
    // A row passes with a type and an index of 0 or more and a value of at least 1.
    if (*type < 0 || *index < 0 || !(*value >= 1)) continue;
    valid.push_back({*type, *index, *value, reserve_ledger::reward_key(*type, *index, *value)});
    ++listed[valid.back().key];
  }
  auto& ledger = reserve_ledger::getInstance();
  // Grants of an earlier answer whose reset went unheard: a reward the server no longer
  // lists was reset there and its entry ends; one it lists again is not granted again.
  std::map<std::string, int> already_applied;
  // The rows that pass are still granted and the list is still reset (its reset is what
  // the server waits for); only the ledger's entries are kept, since a missing copy tells
  // nothing here. The warning says which of these happened.
  if (!why.empty()) {
    const char* entries = !ledger.pending(reserve_ledger::KIND_REWARD, in_account).empty()
                              ? "the ledger's entries are kept"
                              : "the ledger holds no reward entries";
    const char* rows = !valid.empty() ? "the rows that pass are settled and the list is reset on the server"
                       : any_reads    ? "no row passes, so the list is not reset"
                                      : "no row reads, so the list is not reset";
    platform::trace_warning("user_connect_manager", std::string(PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ) +
                                                        " answered a list that does not read whole (" + why +
                                                        "): " + entries + "; " + rows);
  }
  for (const auto& e : settle_list(reserve_ledger::KIND_REWARD, in_account, listed, why.empty()))
    ++already_applied[e.key];

  bool any_granted = false;
  for (const auto& r : valid) {
    auto found = already_applied.find(r.key);
    if (found != already_applied.end() && found->second > 0) {
      --found->second;
      continue;
    }
    // The entry and the grant are stored in one transaction: a crash leaves both or
    // neither, so the reward is neither granted twice nor reset away ungranted.
    common_lib::save_data::save_transaction transaction;
    ledger.record(reserve_ledger::KIND_REWARD, r.key, now_ms());
    services::rewards().take(r.type, r.index, r.value, true);
    any_granted = true;
  }
  if (valid.empty()) return;
  // The list is reset once the records holding its grants are in the account's copy: reset
  // before, a reset of the records here would lose them. Until then the upload settles it.
  const bool waits = ledger.has_outside_copy(reserve_ledger::KIND_REWARD, in_account);
  if (!waits) send_reward_reserve_reset(in_account);
  if (any_granted || waits) logic::save_data::save_data_manager::getInstance().sync(-1, true);
}

bool user_connect_manager::says_done(const std::vector<std::string>& in_answer) {
  return answer_reader::int_at(in_answer, 1).value_or(0) == 1;
}

void user_connect_manager::warn_unconfirmed(const std::string& in_request, const std::string& in_ledger,
                                            const std::vector<std::string>& in_answer) {
  // An answer in the servers' form is quoted as its fields read; any other body is named for
  // what came instead (an error page, an empty body), as the server sent it.
  std::string text;
  for (std::size_t i = 0; i < in_answer.size(); ++i) text += (i > 0 ? "|" : "") + in_answer[i];
  const std::string reason =
      in_servers_form(in_answer)
          ? "the answer \"" + common_lib::save_data::save_data_abstract::log_excerpt(text) + "\""
          : network::http_connect::describe_body(network::http_connect::getInstance().answer_text());
  platform::trace_warning("user_connect_manager", in_request + " not confirmed (" + reason + "): " + in_ledger);
}

bool user_connect_manager::send_reserve_reset(const char* in_request, const char* in_kind,
                                              const std::string& in_account) {
  const uint64_t seq = reserve_ledger::getInstance().last_seq();
  // The ledger forgets the grants only once the server answered that it reset its list:
  // after any other answer the server may still list them, and the entries keep them
  // from being applied again (the next login's list sends the reset again). The list reset
  // is the account's whose uid the reset carries: only its entries end.
  const std::string request = in_request;
  const std::string kind = in_kind;
  const std::string account = in_account.empty() ? user_data::getInstance().uid() : in_account;
  auto fields = uid_db_idx();
  fields.front().second = account;
  const bool sent =
      send(in_request, std::move(fields), [seq, request, kind, account](const std::vector<std::string>& in_answer) {
        auto& ledger = reserve_ledger::getInstance();
        if (says_done(in_answer)) {
          if (ledger.acknowledge(kind, account, seq)) getInstance().upload_without_ended(account);
          return;
        }
        if (!in_servers_form(in_answer)) getInstance().unanswered(kind, account);
        // The entries this reset would have ended are kept; a list that left none (every id
        // it named took nothing back, its entries ended) keeps nothing.
        const auto waiting = ledger.pending(kind, account);
        const bool keeps = std::any_of(waiting.begin(), waiting.end(),
                                       [seq](const reserve_ledger::entry& in_e) { return in_e.seq <= seq; });
        warn_unconfirmed(
            request,
            keeps ? "the " + kind + " entries kept on the ledger" : "no " + kind + " entries on the ledger wait for it",
            in_answer);
      });
  if (!sent) return false;
  // Dropped unanswered (the game went offline): the list is read again once the server answers.
  auto& http = network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [kind, account] { getInstance().unanswered(kind, account); });
  return true;
}

bool user_connect_manager::send_reward_reserve_reset(const std::string& in_account) {
  return send_reserve_reset(PacketIDManager::PACKET_REWARD_RESERVE_RESET_REQ, reserve_ledger::KIND_REWARD, in_account);
}

bool user_connect_manager::send_refund_reserve_reset(const std::string& in_account) {
  return send_reserve_reset(PacketIDManager::PACKET_PURCHASE_GOODS_SUB_RESERVED_RESET_REQ, reserve_ledger::KIND_REFUND,
                            in_account);
}

void user_connect_manager::on_grants_in_copy(const std::vector<uint64_t>& in_seqs) {
  const auto entries = reserve_ledger::getInstance().confirm_in_copy(in_seqs);
  settle_restores(entries);
  settle_in_copy(entries);
}

void user_connect_manager::on_copy_loaded(const std::string& in_account, const nlohmann::json* in_record) {
  const nlohmann::json* held = nullptr;
  if (in_record != nullptr && in_record->is_object())
    if (const auto it = in_record->find(user_data::KEY_HELD_GRANTS); it != in_record->end()) held = &*it;
  settle_in_copy(reserve_ledger::getInstance().copy_loaded(in_account, held));
  // A restore the loaded copy holds is settled by the reserved save's next read, which comes
  // at the login that loaded it; one it does not hold ended with the records it was in.
  if (!reserve_ledger::getInstance().has_outside_copy(reserve_ledger::KIND_RESTORE, in_account))
    owed_.settle(OWED_RESTORE_UPLOAD);
}

void user_connect_manager::settle_in_copy(const std::vector<reserve_ledger::entry>& in_entries) {
  // A list reset ends every copy the list holds, those that arrived since it was read too: the
  // list is read again first, and its answer grants those and sends the reset once none of
  // the list's grants for the account waits for an upload.
  std::set<std::pair<std::string, std::string>> lists;
  for (const auto& e : in_entries) {
    const std::string account = e.account.value_or(std::string());
    // A restore settles on its own (settle_restores, or the reserved save's next read).
    if (e.kind == reserve_ledger::KIND_RESTORE) continue;
    if (e.kind == reserve_ledger::KIND_PURCHASE)
      (void)purchase_reserve_remove(e.key, e.seq, account);
    else
      lists.emplace(e.kind, account);
  }
  for (const auto& [kind, account] : lists)
    if (account == user_data::getInstance().uid()) read_before_reset(kind, account);
}

void user_connect_manager::read_before_reset(const std::string& in_kind, const std::string& in_account) {
  const auto list = std::make_pair(in_kind, in_account);
  if (in_account.empty() || reading_.count(list) > 0) return;
  if (reserve_ledger::getInstance().has_outside_copy(in_kind, in_account)) return;
  bool sent = false;
  if (in_kind == reserve_ledger::KIND_REWARD)
    sent = reward_reserve_get([list] { getInstance().reading_.erase(list); });
  else if (const auto reader = list_readers_.find(in_kind); reader != list_readers_.end() && reader->second)
    sent = reader->second();
  if (!sent) return;
  reading_.insert(list);
  // Dropped unanswered (the game went offline): the list is owed, as after a lost answer, so
  // that its grants' reset still goes out.
  auto& http = network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [list] {
    getInstance().reading_.erase(list);
    getInstance().unanswered(list.first, list.second);
  });
}

void user_connect_manager::set_list_reader(const std::string& in_kind, std::function<bool()> in_reader) {
  list_readers_[in_kind] = std::move(in_reader);
}

void user_connect_manager::list_answered(const std::string& in_kind, const std::string& in_account) {
  reading_.erase(std::make_pair(in_kind, in_account));
}

std::vector<reserve_ledger::entry> user_connect_manager::settle_list(const std::string& in_kind,
                                                                     const std::string& in_account,
                                                                     const std::map<std::string, int>& in_listed,
                                                                     bool in_whole,
                                                                     const reserve_ledger::entry_test& in_on_its_way) {
  // The list read settles what a removal or reset without an answer left open: an entry the
  // list no longer holds ends below, one it still holds is covered, and its removal or reset
  // goes again as the caller sends it for any covered entry.
  owed_.settle(owed_list(in_kind, in_account));
  // A grant this list makes may have its upload dropped at a switch offline: the way back
  // online is heard from now on.
  listen_for_server();
  auto& ledger = reserve_ledger::getInstance();
  if (!in_whole) return ledger.covering(in_kind, in_account, in_listed);
  bool named_ended = false;
  auto covering = ledger.reconcile(in_kind, in_account, in_listed, in_on_its_way, &named_ended);
  if (named_ended) upload_without_ended(in_account);
  return covering;
}

void user_connect_manager::unanswered(const std::string& in_kind, const std::string& in_account) {
  if (in_account.empty()) return;
  owed_.owe(owed_list(in_kind, in_account), [in_kind, in_account] { getInstance().read_again(in_kind, in_account); });
  listen_for_server();
}

void user_connect_manager::read_again(const std::string& in_kind, const std::string& in_account) {
  // Another account's list (one reset away) is settled at that account's own sign-in.
  if (in_account != user_data::getInstance().uid()) {
    owed_.settle(owed_list(in_kind, in_account));
    return;
  }
  // Until the list is answered as a list, it stays owed and is read again a minute later.
  if (in_kind == reserve_ledger::KIND_REWARD) {
    (void)reward_reserve_get();
    return;
  }
  if (in_kind == reserve_ledger::KIND_RESTORE) {
    (void)read_reserved_save();
    return;
  }
  if (const auto reader = list_readers_.find(in_kind); reader != list_readers_.end() && reader->second)
    (void)reader->second();
}

void user_connect_manager::listen_for_server() {
  network::http_connect::getInstance().set_on_answered([](uint64_t, const std::vector<std::string>& in_answer) {
    getInstance().owed_.answered(in_servers_form(in_answer));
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
  if (account.empty() || !reserve_ledger::row_keeps_copy() || owed_.owes(OWED_UPLOAD)) return;
  if (reserve_ledger::getInstance().outside_copy(account).empty()) return;
  if (logic::save_data::save_data_manager::awaited_copy_version(account)) return;
  owed_account_ = account;
  owed_stamp_ = ++ended_stamp_;
  owed_.owe(OWED_UPLOAD, [] { getInstance().ask_owed_upload(); });
}

void user_connect_manager::upload_without_ended(const std::string& in_account) {
  // Another account's records (one reset away) are not here to upload: its copy names the
  // grant until those records go up again.
  if (in_account != user_data::getInstance().uid()) return;
  // A row that uploads only at its save buttons keeps that rule: its next save carries it.
  if (!reserve_ledger::row_keeps_copy()) return;
  // Nothing goes up over a copy still awaited: the ledger follows that copy once it is read.
  if (logic::save_data::save_data_manager::awaited_copy_version(in_account)) return;
  owe_upload(in_account, logic::save_data::save_data_manager::asked_from::here());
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
      OWED_UPLOAD, [] { getInstance().ask_owed_upload(); }, true);
  listen_for_server();
}

void user_connect_manager::ask_owed_upload() {
  // The records were reset since, or their copy is awaited now: nothing of theirs is owed.
  if (owed_account_.empty() || owed_account_ != user_data::getInstance().uid() ||
      logic::save_data::save_data_manager::awaited_copy_version(owed_account_)) {
    owed_account_.clear();
    owed_.settle(OWED_UPLOAD);
    return;
  }
  (void)logic::save_data::save_data_manager::getInstance().sync(-1, true, owed_where_);
}

bool user_connect_manager::owes_for(const std::string& in_account) const {
  if (in_account.empty()) return false;
  for (const char* kind : {reserve_ledger::KIND_PURCHASE, reserve_ledger::KIND_REWARD, reserve_ledger::KIND_REFUND,
                           reserve_ledger::KIND_RESTORE})
    if (owed_.owes(owed_list(kind, in_account)) || reading_.count({kind, in_account}) > 0) return true;
  // A restore's upload is owed for the records' own account.
  if (owed_.owes(OWED_RESTORE_UPLOAD) && in_account == user_data::getInstance().uid()) return true;
  return owed_.owes(OWED_UPLOAD) && owed_account_ == in_account;
}

void user_connect_manager::before_account_change(std::function<void()> in_then) {
  const std::string account = user_data::getInstance().uid();
  if (change_) {
    change_->then.push_back(std::move(in_then));
    return;
  }
  if (!owes_for(account) || !network::http_connect::getInstance().can_send()) {
    if (in_then) in_then();
    return;
  }
  change_ = account_change{account, {}, platform::current_clock().now_ms() + ACCOUNT_CHANGE_LIMIT_MS};
  change_->then.push_back(std::move(in_then));
  // The account's lists are read and its records go up now, whatever the minute says: once the
  // account is changed, nothing of its records is here to upload. A list read that finds its
  // grant ended asks the upload once more, which is then owed too.
  owed_.try_all_now();
  check_account_change();
}

void user_connect_manager::check_account_change() {
  if (!change_) return;
  const bool settled = !owes_for(change_->account);
  const bool unanswered =
      !network::http_connect::getInstance().can_send() || platform::current_clock().now_ms() >= change_->until_ms;
  if (!settled && !unanswered && user_data::getInstance().uid() == change_->account) {
    // Looked at again shortly: the owed work settles within answers and the upload's build.
    change_check_.set_timeout([] { getInstance().check_account_change(); }, CHANGE_CHECK_MS);
    return;
  }
  if (!settled)
    platform::trace_warning("user_connect_manager",
                            "the account changes while " + change_->account +
                                " still owes the server work on its held grants (no answer came): its copy may "
                                "still name a grant that has ended");
  auto then = std::move(change_->then);
  change_.reset();
  for (auto& fn : then)
    if (fn) fn();
}

void user_connect_manager::on_upload_stored(const std::string& in_account, uint64_t in_stamp) {
  if (owed_account_.empty() || in_account != owed_account_ || in_stamp < owed_stamp_) return;
  owed_account_.clear();
  owed_.settle(OWED_UPLOAD);
}

bool user_connect_manager::purchase_reserve_remove(const std::string& in_product_id, uint64_t in_seq,
                                                   const std::string& in_account) {
  // One removal per entry at a time: a second one would take another copy of the product.
  if (removing_.count(in_seq) > 0) return false;
  auto fields = uid_db_idx();
  if (!in_account.empty()) fields.front().second = in_account;
  const std::string account = fields.front().second;
  fields.emplace_back("product_id", in_product_id);
  const bool sent = send(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ, std::move(fields),
                         [in_seq, in_product_id, account](const std::vector<std::string>& in_answer) {
                           getInstance().removing_.erase(in_seq);
                           // Only an answer that says removed ends the entry: after a refusal the server
                           // still holds the purchase and lists it again, and the entry keeps it from being
                           // granted twice (the next login's list sends its removal again).
                           if (says_done(in_answer)) {
                             if (reserve_ledger::getInstance().remove_seq(in_seq))
                               getInstance().upload_without_ended(account);
                             return;
                           }
                           if (!in_servers_form(in_answer))
                             getInstance().unanswered(reserve_ledger::KIND_PURCHASE, account);
                           warn_unconfirmed(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ,
                                            "the purchase of " + in_product_id + " kept on the ledger", in_answer);
                         });
  if (!sent) return false;
  removing_.insert(in_seq);
  // Dropped unanswered (the game went offline): the list read again once the server answers
  // tells whether it arrived.
  auto& http = network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [in_seq, account] {
    getInstance().removing_.erase(in_seq);
    getInstance().unanswered(reserve_ledger::KIND_PURCHASE, account);
  });
  return true;
}

bool user_connect_manager::save_data_get() {
  if (user_data::getInstance().uid().empty()) return false;
  // The document is the account's whose uid it was asked with: records reset before it
  // comes are another account's and do not take it.
  return send(PacketIDManager::PACKET_SAVE_DATA_GET2_REQ, uid_db_idx(true),
              user_data::getInstance().for_these_records(
                  PacketIDManager::PACKET_SAVE_DATA_GET2_REQ,
                  [](const std::vector<std::string>& in_answer) { getInstance().on_save_data_get(in_answer); }));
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
    bool sent =
        !user_data::getInstance().uid().empty() &&
        send(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ, uid_db_idx(true),
             user_data::getInstance().for_these_records(PacketIDManager::PACKET_SAVE_DATA_GET_LOG_REQ,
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

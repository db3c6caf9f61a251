// The held lists (reserved rewards, purchases and refunds): their reads, their resets and
// removals, and how their answers settle the ledger.
#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "common_lib/save_data/save_data_abstract.h"
#include "common_lib/save_data/save_transaction.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/connect_requests.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/trace.h"

namespace vesk::logic::user {

using network::PacketIDManager;
using util::answer_reader;
using util::reserve_ledger;
namespace connect = util::connect;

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
  return connect::send(PacketIDManager::PACKET_REWARD_RESERVE_GET_REQ, connect::uid_db_idx(),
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
    ledger.record(reserve_ledger::KIND_REWARD, r.key, connect::now_ms());
    services::rewards().take(r.type, r.index, r.value, true);
    any_granted = true;
  }
  if (valid.empty()) return;
  // The list is reset once the records holding its grants are in the account's copy: reset
  // before, a reset of the records here would lose them. Until then the upload settles it.
  const bool waits = ledger.has_outside_copy(reserve_ledger::KIND_REWARD, in_account);
  if (!waits) send_reward_reserve_reset(in_account);
  if (any_granted || waits) logic::save_data::save_data_manager::getInstance().sync(-1, true, connect::here());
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
      connect::in_servers_form(in_answer)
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
  auto fields = connect::uid_db_idx();
  fields.front().second = account;
  const bool sent = connect::send(
      in_request, std::move(fields), [seq, request, kind, account](const std::vector<std::string>& in_answer) {
        getInstance().writing_.erase(network::http_connect::getInstance().answering_id());
        auto& ledger = reserve_ledger::getInstance();
        if (says_done(in_answer)) {
          if (ledger.acknowledge(kind, account, seq)) getInstance().upload_without_ended(account);
          return;
        }
        if (!connect::in_servers_form(in_answer)) getInstance().unanswered(kind, account);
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
  note_write(kind, account);
  // Dropped unanswered (the game went offline): the list is read again once the server answers.
  auto& http = network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [kind, account, id = http.last_accepted_id()] {
    getInstance().writing_.erase(id);
    getInstance().unanswered(kind, account);
  });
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
    owed_.settle(connect::OWED_RESTORE_UPLOAD);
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

void user_connect_manager::note_write(const std::string& in_kind, const std::string& in_account) {
  writing_[network::http_connect::getInstance().last_accepted_id()] = {in_kind, in_account};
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
  owed_.settle(connect::owed_list(in_kind, in_account));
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
  owed_.owe(connect::owed_list(in_kind, in_account),
            [in_kind, in_account] { getInstance().read_again(in_kind, in_account); });
  listen_for_server();
}

void user_connect_manager::read_again(const std::string& in_kind, const std::string& in_account) {
  // Another account's list (one reset away) is settled at that account's own sign-in.
  if (in_account != user_data::getInstance().uid()) {
    owed_.settle(connect::owed_list(in_kind, in_account));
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
  // The box owes its read only while a note of the account waits for it.
  if (in_kind == reserve_ledger::KIND_MESSAGE && reserve_ledger::getInstance().pending(in_kind, in_account).empty()) {
    owed_.settle(connect::owed_list(in_kind, in_account));
    return;
  }
  if (const auto reader = list_readers_.find(in_kind); reader != list_readers_.end() && reader->second)
    (void)reader->second();
}

bool user_connect_manager::purchase_reserve_remove(const std::string& in_product_id, uint64_t in_seq,
                                                   const std::string& in_account) {
  // One removal per entry at a time: a second one would take another copy of the product.
  if (removing_.count(in_seq) > 0) return false;
  auto fields = connect::uid_db_idx();
  if (!in_account.empty()) fields.front().second = in_account;
  const std::string account = fields.front().second;
  fields.emplace_back("product_id", in_product_id);
  const bool sent =
      connect::send(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ, std::move(fields),
                    [in_seq, in_product_id, account](const std::vector<std::string>& in_answer) {
                      getInstance().removing_.erase(in_seq);
                      getInstance().writing_.erase(network::http_connect::getInstance().answering_id());
                      // Only an answer that says removed ends the entry: after a refusal the server
                      // still holds the purchase and lists it again, and the entry keeps it from being
                      // granted twice (the next login's list sends its removal again).
                      if (says_done(in_answer)) {
                        if (reserve_ledger::getInstance().remove_seq(in_seq))
                          getInstance().upload_without_ended(account);
                        return;
                      }
                      if (!connect::in_servers_form(in_answer))
                        getInstance().unanswered(reserve_ledger::KIND_PURCHASE, account);
                      warn_unconfirmed(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ,
                                       "the purchase of " + in_product_id + " kept on the ledger", in_answer);
                    });
  if (!sent) return false;
  removing_.insert(in_seq);
  note_write(reserve_ledger::KIND_PURCHASE, account);
  // Dropped unanswered (the game went offline): the list read again once the server answers
  // tells whether it arrived.
  auto& http = network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [in_seq, account, id = http.last_accepted_id()] {
    getInstance().removing_.erase(in_seq);
    getInstance().writing_.erase(id);
    getInstance().unanswered(reserve_ledger::KIND_PURCHASE, account);
  });
  return true;
}

}  // namespace vesk::logic::user

#pragma once
// Account-level requests of the player: the server clock, the player's name, the ban
// query, the operator-reserved save and rewards, and the save download with its
// fallback to the server's logged copy. Process-wide; besides the local ledger of applied
// reserved grants it knows which purchase removals are still on their way and what lost
// answers left owed to the server (owed_schedule).
// Its work is split by subject: the basic requests and the download
// (user_connect_manager.cpp), the reserved save's restore (user_connect_restore.cpp), the held
// lists (user_connect_lists.cpp), the owed uploads (user_connect_owed.cpp) and the account
// change (user_connect_account_change.cpp).
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logic/save_data/save_data_manager.h"
#include "logic/user/util/owed_schedule.h"
#include "logic/user/util/reserve_ledger.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::user {

class user_connect_manager : public platform::event_dispatcher {
 public:
  static user_connect_manager& getInstance();

  void send_my_info_req();
  void user_name_set_req(const std::string& in_name);
  void ban_get_req();
  // A member of the basic-info batch: counted in before sending, out on the answer.
  void save_data_reserve_get();
  // The held rewards of the records' account; in_answered runs on any answer, or on the
  // answer's drop after a reset of the records.
  bool reward_reserve_get(std::function<void()> in_answered = nullptr);
  // False, with nothing sent, without a uid; the caller then sends "sync_complete".
  bool save_data_get();
  // Asks the server to drop its reserved copy of a purchase granted here, for the account
  // in_account (empty: the records' uid); the ledger entry in_seq goes once the server has
  // answered that it removed it ([1] = 1). False, with nothing sent, while a removal of that
  // entry is still on its way.
  bool purchase_reserve_remove(const std::string& in_product_id, uint64_t in_seq, const std::string& in_account = {});
  // An upload carrying the ledger's grants in_seqs was answered as stored: they are in their
  // account's copy, and what waited for that goes out: the removal of each purchase; and for
  // a reward or refund list of the records' account, the list is read again, so that the
  // rows that arrived since it was last read are granted before its reset, which its answer
  // sends once no grant of that list waits for its upload any more. Another account's list
  // (one reset away) is settled when that account's own records are back.
  void on_grants_in_copy(const std::vector<uint64_t>& in_seqs);
  // The records of in_account were replaced by its server copy, whose user record is
  // in_record (null: none came): the ledger learns which grants the copy holds, and those
  // settle as on_grants_in_copy.
  void on_copy_loaded(const std::string& in_account, const nlohmann::json* in_record);
  bool is_removing(uint64_t in_seq) const { return removing_.count(in_seq) > 0; }
  // Resets the server's list of refunds of in_account (empty: the records' uid); the refunds
  // applied here (on the ledger) are forgotten once the server has answered that it reset
  // the list ([1] = 1).
  bool send_refund_reserve_reset(const std::string& in_account = {});
  // The reading of the held purchases or refunds (in_kind), which the shop owns: asked before
  // the refund list's reset, and again after a removal or reset whose answer did not come (it
  // answers whether the list request went out).
  void set_list_reader(const std::string& in_kind, std::function<bool()> in_reader);
  // The list of in_kind asked for in_account was answered (or its answer dropped).
  void list_answered(const std::string& in_kind, const std::string& in_account);
  // The one road by which a held list of in_kind answered for in_account settles the ledger
  // (in_listed: how many copies of each key it holds). A list read whole (in_whole) ends the
  // entries it no longer holds, and when the account's copy names one of them its records go
  // up once more (upload_without_ended); a list that does not read whole ends none. Either way
  // the list is read, and a removal or reset of it whose answer did not come is settled.
  // Answers the entries that cover a listed copy: those copies are not granted again.
  std::vector<util::reserve_ledger::entry> settle_list(const std::string& in_kind, const std::string& in_account,
                                                       const std::map<std::string, int>& in_listed, bool in_whole,
                                                       const util::reserve_ledger::entry_test& in_on_its_way = nullptr);
  // Grants that in_account's server copy names have left the ledger (their removal or list
  // reset answered, or a list no longer holds them): the records of that account, when they
  // are the ones held here, go up again (forced), so that the copy stops naming them. That
  // upload is owed until one whose user record was written since is stored: one that fails or
  // is not stored goes again on the owed work's clock: a minute after it was asked at the
  // soonest, or on the way back online when that minute passed offline.
  void upload_without_ended(const std::string& in_account);
  // A take of what the server hands out once put its good in the records (handed_once::taken):
  // they go up now (in_where names the save in its warning), and that upload is owed as above
  // until one whose user record was written since is stored.
  void upload_taken(logic::save_data::save_data_manager::asked_from in_where);
  // Whether in_account owes the server work that settles its held grants: a held list or the
  // reserved save to read again (or a read of it on its way), a removal or reset of its lists
  // on its way, the upload once more of its records, or the upload of a restore applied to
  // them.
  bool owes_for(const std::string& in_account) const;
  // Before the device's account changes (the options' account reset, the unlink): what the
  // records' account owes is tried now, for that account, and in_then runs once none of it is
  // owed any more, or once the server stops answering (the game offline, or
  // ACCOUNT_CHANGE_LIMIT_MS passed): where it does not answer, the account's copy may go on
  // naming an ended grant, which the next device to load it settles erring toward a good lost.
  // in_then runs at once when nothing is owed; a second change asked while one waits runs with
  // it.
  static constexpr double ACCOUNT_CHANGE_LIMIT_MS = 20000;
  void before_account_change(std::function<void()> in_then);
  // What the user record written now carries of the grants ended so far (upload_stamp), and
  // the server's word that an upload of in_account's records whose user record was written
  // at in_stamp stored them.
  uint64_t upload_stamp() const { return ended_stamp_; }
  // A feature's request owed to the server (handed_once::owe): in_ask asks it on the owed work's
  // clock until settle_request.
  void owe_request(const std::string& in_item, std::function<void()> in_ask);
  void settle_request(const std::string& in_item);
  void on_upload_stored(const std::string& in_account, uint64_t in_stamp);

  // Answer handlers (the request callbacks; public for the tests of the answer rules).
  void on_my_info(const std::vector<std::string>& in_answer);
  void on_ban(const std::vector<std::string>& in_answer);
  // The batch member's answer: counted out of the batch, then read as on_reserved_save.
  void on_save_data_reserve(const std::vector<std::string>& in_answer);
  // The reserved save read for the records' account. A document applied here before (the
  // ledger holds a restore with its digest) is not applied again, only settled: its reset goes
  // once the account's copy holds it (a reset held for the copy reads the reserved save again
  // first, and this answer decides it). Another document is a new restore: applied once, noted on
  // the ledger, and uploaded; on a row that keeps the account's copy its reset waits for that
  // upload to be stored (owed until then), elsewhere it goes at once. A read of none ends the
  // notes; a refused document or one under an awaited copy is left on the server.
  void on_reserved_save(const std::vector<std::string>& in_answer);
  // A list of the rewards the server reserves for in_account, whose uid it was asked with.
  void on_reward_reserve(const std::vector<std::string>& in_answer, const std::string& in_account);
  void on_save_data_get(const std::vector<std::string>& in_answer);
  // in_none_before: the document's own request was answered, in the servers' form, that no
  // document is kept; otherwise its answer said nothing, and in_first_answer quotes it.
  void on_save_data_get_log(const std::vector<std::string>& in_answer, bool in_none_before,
                            const std::string& in_first_answer);

  // True once the server answered that this account is banned (until clear).
  bool is_banned() const { return is_banned_; }
  void clear();

 private:
  user_connect_manager() = default;
  bool send_reward_reserve_reset(const std::string& in_account);
  bool send_reserve_reset(const char* in_request, const char* in_kind, const std::string& in_account);
  // Sends what the grants that just reached their copy waited for.
  void settle_in_copy(const std::vector<util::reserve_ledger::entry>& in_entries);
  // Reads the list of in_kind of the records' account again, before its reset; one read at a
  // time per list. A read dropped unanswered at the switch offline leaves the list owed.
  void read_before_reset(const std::string& in_kind, const std::string& in_account);
  // An answer of a reset or removal that says it was done ([1] = 1).
  static bool says_done(const std::vector<std::string>& in_answer);
  // One warning naming the request, the answer it got and what the ledger holds for it
  // (in_ledger, as the line ends).
  static void warn_unconfirmed(const std::string& in_request, const std::string& in_ledger,
                               const std::vector<std::string>& in_answer);
  // A removal or reset of the list of in_kind for in_account had no answer in the servers'
  // form (dropped by the offline switch, or a body not in that form): whether it was carried
  // out is not known, and the list is owed a read again until one is answered as a list.
  void unanswered(const std::string& in_kind, const std::string& in_account);
  void read_again(const std::string& in_kind, const std::string& in_account);
  // Owes the upload of in_account's records, asked now for in_where.
  void owe_upload(const std::string& in_account, logic::save_data::save_data_manager::asked_from in_where);
  // Asks the owed upload (its try on the owed work's clock).
  void ask_owed_upload();
  // The reserved save read again (not a batch member): after a reset whose answer did not come,
  // and before a held reset goes.
  bool read_reserved_save();
  // A restore the ledger holds for the document just read: its reset when the account's copy
  // holds it, else its upload owed.
  void settle_restore(const std::string& in_account);
  bool send_restore_reset(const std::string& in_account);
  // The upload of the records holding a restore, owed until one is stored.
  void owe_restore_upload();
  void ask_restore_upload();
  // Grants that just reached their copy: a restore of the records' account among them has the
  // reserved save read again before its reset, and once no restore of theirs waits, no
  // restore upload is owed.
  void settle_restores(const std::vector<util::reserve_ledger::entry>& in_entries);
  // Lets the owed work hear the way back online and the answers of the server.
  void listen_for_server();
  // On the way back online: the records' grants that no stored upload holds owe an upload.
  void owe_grants_upload();
  // The account change waiting for its account's owed work: runs it once that is settled or
  // the server stops answering.
  void check_account_change();
  // The one warning of an account change whose account still owes work, saying why (in_why).
  static void warn_account_change(const std::string& in_account, const std::string& in_why);
  static std::string offline_why();

  bool is_banned_ = false;
  // Ledger entries whose purchase removal is on its way.
  std::set<uint64_t> removing_;
  // The lists (kind, account) read again before their reset whose answer is on its way.
  std::set<std::pair<std::string, std::string>> reading_;
  // The removals and resets on their way: request id -> list (kind, account). An entry whose
  // request the transport no longer holds (its answer ignored after a reset of the queue)
  // counts as answered.
  std::map<uint64_t, std::pair<std::string, std::string>> writing_;
  // Notes a removal or reset just accepted by the transport (its last accepted id) until it is
  // answered or dropped.
  void note_write(const std::string& in_kind, const std::string& in_account);
  // Whether a note of a message's deletion of in_account, its answer unheard, waits for the
  // account's box (read by the message box's owner, once it has registered its reader).
  bool message_notes_wait(const std::string& in_account) const;
  // What lost answers left owed: the lists (kind, account) to read again, a removal or reset
  // of theirs not answered, the upload once more, and a restore's upload until stored.
  util::owed_schedule owed_;
  std::map<std::string, std::function<bool()>> list_readers_;
  // The upload owed after an ended grant: the account, and the stamp its user record must
  // carry; ended_stamp_ counts the ends.
  std::string owed_account_;
  uint64_t owed_stamp_ = 0;
  uint64_t ended_stamp_ = 0;
  // Where the owed upload was asked from, which its save's warning names.
  logic::save_data::save_data_manager::asked_from owed_where_;
  platform::listener_handle server_listener_;
  // The account change that waits (before_account_change): the account whose work it settles,
  // what runs then, and when it stops waiting.
  struct account_change {
    std::string account;
    std::vector<std::function<void()>> then;
    double until_ms = 0;
  };
  std::optional<account_change> change_;
  // What came last, during the change's wait, in place of an answer in the servers' form (an
  // error page, an empty body), for its warning.
  std::string last_unformed_;
  logic::util::timeout_obj change_check_;
};

}  // namespace vesk::logic::user

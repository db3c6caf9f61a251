#pragma once
// Local record of operator-reserved grants (rewards, purchases, refunds, the reserved save's
// restores) that this device has applied but whose server-side reset or removal is not yet
// known to have arrived, and of message deletions asked but not yet answered. A grant that is
// still on the ledger is not applied a second time when the server lists it again; the next
// list the server sends settles it (reconcile). Each entry names the account (uid) whose
// records it went into: the server keeps its lists per account, so a list settles and covers
// only the entries of the account it was asked for, and the entries of another account (one
// reset away on this device) wait for that account's own list. Kept in its own local storage
// object, which an account reset leaves as it is. Process-wide; clear() forgets everything in
// memory (tests).
//
// A grant is in the account's server copy only once an upload of the records holding it was
// answered with the server's word that it stored them: until then its removal or list reset
// is held back, so that a reset that wipes those records first leaves the server holding the
// copy for the account. The records name the grants they hold (their user record carries
// them), and the ledger follows the records a device loads: a copy downloaded (here or on
// another device, whose ledger may never have seen the grant) covers each grant it names,
// and each grant of the account that it does not name is void, its copy still held on the
// server for the account's next list to grant into the loaded records. A build row with no
// game service keeps no copy on the server: nothing waits there.
//
// A copy names a grant no longer than it takes to upload once more: when an entry the copy
// names leaves the ledger (its removal or list reset answered, or a list that no longer
// holds it), the methods that drop it say so, and the caller uploads the records again.
// Named there, the grant would be learnt by the next device that loads the copy and taken
// for one whose held copy still waits, and a purchase bought again (or a reward given
// again) would then be removed or reset without being granted.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::logic::user::util {

class reserve_ledger {
 public:
  static constexpr const char* STORAGE_NAME = "reserve_ledger";
  static constexpr const char* KIND_REWARD = "reward";
  static constexpr const char* KIND_PURCHASE = "purchase";
  static constexpr const char* KIND_REFUND = "refund";
  // A message of the message box whose deletion was asked: noted before the request, so
  // that a message the server deleted without the answer arriving is still paid once.
  static constexpr const char* KIND_MESSAGE = "message";
  // The operator's reserved save, applied over the records (a restore from a backup), keyed by
  // its document's digest: held in the records like a grant, so that the same document read
  // again (its reset unanswered, or held until the copy holds it) is settled, not applied
  // again over the play since.
  static constexpr const char* KIND_RESTORE = "restore";

  struct entry {
    std::string kind;
    std::string key;     // reward "type|index|value", purchase and refund: the store product id,
                         // message "number|type|index|value", restore: the document's digest
    double time_ms = 0;  // game clock when applied
    uint64_t seq = 0;
    // The uid of the account the grant went to. None for an entry stored before entries
    // named their account: its account is not known, so the list of any account reads it, as
    // every entry was read then (an entry that covers a listed copy keeps it from being
    // granted a second time, and one settled by a list is dropped).
    std::optional<std::string> account;
    // Whether the records holding the grant are in the account's server copy (an upload of
    // them answered, or they were downloaded from it). An entry stored before entries said so
    // counts as in the copy, as every entry was taken then.
    bool in_copy = true;
    // The number the records name the grant by (their user record's list): drawn at the grant
    // so that the copies of two devices never name two grants alike, and kept by a device
    // that learns the grant from a copy. An entry stored before it was drawn is named by its
    // sequence number (0 here: none of its own).
    uint64_t held_id = 0;
    // Learnt from a loaded copy that named it: this device neither granted it nor sent its
    // removal or reset before.
    bool learnt = false;
    // A message's note: how many pays its records had counted when it was written, less those
    // of theirs that no stored upload held yet (handed_once::pays_counted). None for a note
    // written before notes counted them.
    std::optional<int64_t> pays_counted = std::nullopt;
    uint64_t named_as() const { return held_id != 0 ? held_id : seq; }
    // Whether the account's server copy names this grant (its records' list does).
    bool named_in_copy() const { return is_grant(kind) && in_copy && account.has_value(); }
    bool operator==(const entry&) const = default;
    // Whether the list of in_account reads this entry.
    bool belongs_to(const std::string& in_account) const { return !account || *account == in_account; }
  };

  static reserve_ledger& getInstance();

  // Records an applied grant for the account of the records it went into (their uid now) and
  // stores the ledger; answers its sequence number. A grant starts outside the server copy;
  // a message note has no copy to wait for.
  uint64_t record(const std::string& in_kind, const std::string& in_key, double in_time_ms,
                  std::optional<int64_t> in_pays_counted = std::nullopt);
  // Whether the entries of in_kind are grants held in the records (purchases, refunds, rewards,
  // restores).
  static bool is_grant(const std::string& in_kind);
  // Entries of a kind still waiting for their reset, oldest first: of every account, or of
  // in_account (with the entries of no known account).
  std::vector<entry> pending(const std::string& in_kind) const;
  std::vector<entry> pending(const std::string& in_kind, const std::string& in_account) const;
  bool has_pending(const std::string& in_kind) const { return !pending(in_kind).empty(); }
  // The highest sequence number handed out so far.
  uint64_t last_seq() const { return next_seq_ - 1; }
  // Drops the entries of a kind recorded up to in_seq for the account whose list was reset
  // (its reset arrived). Answers whether the account's server copy names one of them.
  bool acknowledge(const std::string& in_kind, const std::string& in_account, uint64_t in_seq);
  // Drops the entry with that sequence number (its removal or reset arrived, or its grant was
  // not made). Answers whether the account's server copy names it.
  bool remove_seq(uint64_t in_seq);
  // The entries of in_from now belong to in_to: the server issued the account a new uid (a
  // local one replaced by the server's), under which its lists are asked from now on.
  void rename_account(const std::string& in_from, const std::string& in_to);
  // Matches the entries of a kind of the account in_account against the copies the server
  // lists for that account now (key -> how many). An entry beyond the listed copies of its
  // key is taken as settled there (the list no longer holds it; its reset or removal was
  // never confirmed here): it is dropped, oldest first, unless in_on_its_way says its request
  // is still unanswered. One warning names the dropped entries this device granted, and one
  // those it learnt from a loaded copy. Answers the entries that cover a listed copy (at most
  // as many per key as are listed), oldest first: the server still holds what they granted,
  // and those copies are not granted again. The entries of other accounts are neither
  // dropped nor answered. out_named_ended, when given, is set to whether the account's server
  // copy names a dropped entry.
  using entry_test = std::function<bool(const entry&)>;
  std::vector<entry> reconcile(const std::string& in_kind, const std::string& in_account,
                               const std::map<std::string, int>& in_listed, const entry_test& in_on_its_way = nullptr,
                               bool* out_named_ended = nullptr);
  // The entries of in_account that cover a listed copy, as reconcile answers them, dropping
  // none: for a reward list with a row that does not read (cut short, a field that is no
  // number) a copy missing from it tells nothing of what the server holds.
  std::vector<entry> covering(const std::string& in_kind, const std::string& in_account,
                              const std::map<std::string, int>& in_listed) const;

  // Whether this build row keeps the account's copy on the server: a row with a game service
  // (the phones, and a desktop row signed in to one) uploads its records, and a grant there
  // waits for the upload that holds it; a row with no game service at all uploads nothing,
  // and its removals and list resets go out at once.
  static bool row_keeps_copy();
  // Whether e's removal or list reset still waits for a copy holding its grant: for an upload
  // of the records holding it, or, while the account's copy chosen at sign-in has not been
  // read (it is awaited), for that copy's reading, as no entry counts as held by a copy whose
  // grants are not known (the copy awaited may be another device's that never held it).
  static bool waits_for_copy(const entry& in_e);

  // The grants held in the records of in_account (the current records' uid): written into
  // the user record, so that the records carry them wherever they go.
  std::vector<entry> held_in_records(const std::string& in_account) const;
  nlohmann::json held_list(const std::string& in_account) const;
  // The sequence numbers of the grants held in those records that are not yet in the copy:
  // what an upload of the records being written now carries to the server.
  std::vector<uint64_t> outside_copy(const std::string& in_account) const;
  // An upload carrying in_seqs was answered as stored: those entries are in the copy now.
  // Answers the entries that this moved into the copy, oldest first (their removal or reset
  // may go out).
  std::vector<entry> confirm_in_copy(const std::vector<uint64_t>& in_seqs);
  // The records of in_account were replaced by its server copy, whose user record names the
  // grants in in_held (its list; null when it names none). The ledger follows the records
  // now held: each grant the copy names (by its kind, key and number) is in the copy, learnt
  // from it when this device never saw it (another device granted it, or this device's
  // ledger lost it), with one warning naming the grants learnt; each entry of
  // in_account that the copy does not name is void, in the copy before or not: the records
  // holding it are gone, and the server, which still holds its copy, lists it to be granted
  // into these records. Answers the entries that this moved or brought into the copy,
  // oldest first: their removal or reset may go out.
  std::vector<entry> copy_loaded(const std::string& in_account, const nlohmann::json* in_held);
  // Whether a grant of in_kind held for in_account still waits for its upload (never on a
  // row that keeps no copy).
  bool has_outside_copy(const std::string& in_kind, const std::string& in_account) const;

  // Reads the ledger from local storage (an unreadable one is kept aside, not lost).
  void load();
  void clear();

  static std::string reward_key(int32_t in_type, int32_t in_index, double in_value);
  // A restore's key: the digest of its document's text (64-bit FNV-1a, in hex).
  static std::string restore_key(std::string_view in_document);

 private:
  reserve_ledger() = default;
  void ensure_loaded();
  void store();
  // A number for a new grant's held_id; its sequence number when no random byte comes.
  static uint64_t draw_held_id(uint64_t in_seq);

  std::vector<entry> entries_;
  uint64_t next_seq_ = 1;
  bool loaded_ = false;
};

}  // namespace vesk::logic::user::util

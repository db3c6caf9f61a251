#pragma once
// The local record of what the server handed out once and the account's copy may not hold yet
// (a take's reward, a message's, the day's attendance, the time-away gold): an entry from the
// answer that hands its good out until an upload of records holding it is stored. An entry is
// paid once its good is in the records (a good whose window pays it is handed out at the
// answer and paid at the window); the records name the paid entries of their account (the user
// record's list), so that a copy loaded before that upload is stored says whether it holds
// them. Kept in its own local storage object, written with the open save transaction, so that
// an entry is stored together with what marks its good handed out or paid; an account reset
// leaves it as it is. Process-wide; clear() forgets what is in memory (tests).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vesk::logic::user::util {

class held_goods {
 public:
  static constexpr const char* STORAGE_NAME = "handed_once_held";

  // A wallet good (its goods type, goods_enum) and how much of it.
  struct amount {
    int32_t type = 0;
    double value = 0;
    bool operator==(const amount&) const = default;
  };
  // A reward record (its reward type, index and value), granted as the rewards grant it.
  struct reward {
    int32_t type = 0;
    int32_t index = 0;
    double value = 0;
    bool operator==(const reward&) const = default;
  };
  struct entry {
    // Drawn at the hand-out, so that no two devices' entries are named alike.
    uint64_t id = 0;
    // What handed it out ("pvp season", "message", "attendance", "time away") and which of them.
    std::string kind;
    std::string name;
    // The uid of the account whose records it goes into.
    std::string account;
    std::vector<amount> goods;
    std::vector<reward> rewards;
    bool paid = false;
    // What the take saw of the records it reset, as its feature wrote it (JSON text; empty for
    // none, as in an entry stored before takes kept it): a reset done again over a loaded copy
    // sets back only what that copy held from before the hand-out.
    std::string seen = {};
    bool operator==(const entry&) const = default;
  };

  static held_goods& getInstance();

  // Holds a good handed out now for the records' account and stores the record; answers its id.
  uint64_t add(entry in_entry);
  // The good in_id is in the records now (with what was paid, when given: a doubling pays more
  // than was handed out). False when no such entry is held.
  bool set_paid(uint64_t in_id, const std::optional<std::vector<amount>>& in_goods = std::nullopt);
  std::optional<entry> find(uint64_t in_id) const;
  // The entries held for in_account, in the order they were handed out.
  std::vector<entry> of(const std::string& in_account) const;
  // Drops the entries in_ids (their upload stored, or the loaded copy holds them).
  void remove(const std::vector<uint64_t>& in_ids);
  // Whether in_id was handed out in this run (its window may still show it).
  bool handed_this_run(uint64_t in_id) const { return this_run_.contains(in_id); }

  // The paid entries of in_account as the user record names them, and their ids.
  nlohmann::json named_list(const std::string& in_account) const;
  std::vector<uint64_t> named_ids(const std::string& in_account) const;
  // The ids a user record's list names (none for a list that does not read).
  static std::set<uint64_t> ids_named_in(const nlohmann::json* in_list);

  // Reads the record from local storage (an unreadable one is kept aside, not lost).
  void load();
  void clear();

 private:
  held_goods() = default;
  void ensure_loaded() const;
  void store();

  mutable std::vector<entry> entries_;
  mutable bool loaded_ = false;
  std::set<uint64_t> this_run_;
};

}  // namespace vesk::logic::user::util

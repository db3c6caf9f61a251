#pragma once
// The player's account record and wallet: uid, save version and the flags the save
// synchronisation keeps, the game-service identity (in memory) and six currencies.
// Process-wide, never destroyed; the user save group stores save_data() under "i".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::logic::user::util {
class util_goods;
}

namespace vesk::logic::user {

class user_data : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH_GOLD = "refresh_gold";
  static constexpr const char* EVENT_REFRESH_STAR_STONE = "refresh_star_stone";
  static constexpr const char* EVENT_REFRESH_REBIRTH_POINT = "refresh_rebirth_point";
  static constexpr const char* EVENT_REFRESH_RUBY = "refresh_ruby";
  static constexpr const char* EVENT_REFRESH_STAR_ADD_ITEM = "refresh_star_add_item";
  static constexpr const char* EVENT_REFRESH_BLOOD_TEAR = "refresh_blood_tear";

  // The user record's list of the grants the records hold (reserve_ledger::held_list).
  static constexpr const char* KEY_HELD_GRANTS = "r_l";
  // The user record's list of the messages of the message box paid into these records (or
  // into the copy they were loaded from), each [number, game time of the pay in ms], in the
  // order they were paid (records written before the count below: by number).
  static constexpr const char* KEY_PAID_MESSAGES = "m_p";
  // How many message pays these records (and the copies they came from) counted: the list
  // names the last of them (absent: as many as the list names).
  static constexpr const char* KEY_PAID_MESSAGES_COUNT = "m_p_n";
  // Past the highest number whose name went from the list (absent: none went); written for
  // the readers that judge a note by its message's number.
  static constexpr const char* KEY_PAID_MESSAGES_FROM = "m_p_f";
  // The game time (ms) up to which the time away was paid into these records: an absence the
  // server counts from before then is paid only from then on.
  static constexpr const char* KEY_AWAY_PAID_UNTIL = "a_p_u";
  // The user record's list of the goods handed out once that the records hold while an upload
  // holding them is not yet stored (held_goods::named_list), each [id, "kind name"].
  static constexpr const char* KEY_HELD_GOODS = "h_g";
  // How many names of that list loaded with the records are written back beside the device's
  // own: some three kilobytes.
  static constexpr std::size_t HELD_NAMES_CARRIED = 100;

  static user_data& getInstance();

  // --- account and save state ---
  [[nodiscard]] bool load_data(const nlohmann::json* in_record);
  nlohmann::json save_data() const;
  // Writes the user save group locally (the group itself waits for the boot load).
  void save();
  // Also ends the records' life (for_these_records), and the mark of an awaited account copy
  // goes (the records are no account's now).
  bool reset();

  // A server answer that would write the uid, the save version or the saved groups belongs
  // to the records it was asked for: its handler, wrapped when the request is sent, runs
  // only while no reset came in between, and returns whether it ran (a dropped answer is
  // traced under in_what). An answer asked for before a reset belongs to the account that
  // was reset: it must neither upload the new records as that account, nor load that
  // account's save into them, nor give them its uid.
  template <class F>
  auto for_these_records(const char* in_what, F in_fn) const {
    return [run = records_life_.guard([fn = std::move(in_fn)](const auto&... in_args) mutable {
      fn(in_args...);
      return true;
    }),
            in_what](const auto&... in_args) mutable {
      if (run(in_args...)) return true;
      trace_dropped_answer(in_what);
      return false;
    };
  }

  // The same, with in_on_dropped run with the answer when it is dropped (after the trace).
  template <class F, class D>
  auto for_these_records(const char* in_what, F in_fn, D in_on_dropped) const {
    return [run = for_these_records(in_what, std::move(in_fn)),
            on_dropped = std::move(in_on_dropped)](const auto&... in_args) mutable {
      if (run(in_args...)) return true;
      on_dropped(in_args...);
      return false;
    };
  }
  // A held list (the purchases, refunds or rewards the server keeps for an account) answered
  // after the records were reset is the reset account's: what it names stays on the server
  // for it. One warning says so, naming the request, what the list holds (in_goods, such as
  // "held purchases") and how many; nothing for a list of none.
  static void warn_held_list_dropped(const char* in_what, const char* in_goods, std::size_t in_count);

  const std::string& uid() const { return uid_; }
  // The records' account; a mark of another account's awaited copy goes.
  void set_uid(const std::string& in_uid);
  // A uid the server issued (the registration's, a link answer's) becomes the uid. A
  // platform uid that held the uid it replaces, or any local uid, takes it too: the link was
  // made with the local uid before the account existed, and the login rule that adopts the
  // platform uid must find the server's there.
  void set_issued_uid(const std::string& in_uid);
  bool has_account() const { return !uid_.empty(); }
  bool is_online_uid() const { return !uid_.empty() && uid_[0] != 't'; }
  std::string uid_seperate() const;
  bool make_random_uid();
  bool check_make_account();

  int32_t save_version() const { return save_version_; }
  void set_save_version(int32_t in_version);
  int32_t save_version_reserved_after_reset() const { return save_version_reserved_after_reset_; }
  void set_save_version_reserved_after_reset(int32_t in_version) { save_version_reserved_after_reset_ = in_version; }
  bool is_save_force_when_login() const { return is_save_force_when_login_; }
  void set_is_save_force_when_login(bool in_on);
  bool is_recent_login_offline() const { return is_recent_login_offline_; }
  void set_is_recent_login_offline(bool in_on);
  bool login_offline(bool in_add_login_count);
  double last_save_time() const { return last_save_time_; }
  void set_last_save_time(double in_ms);
  int32_t star_stone_ad_take_count() const { return star_stone_ad_take_count_; }
  void set_star_stone_ad_take_count(int32_t in_count);

  const std::string& platform_user_id() const { return platform_user_id_; }
  void set_platform_user_id(const std::string& in_id) { platform_user_id_ = in_id; }
  const std::string& platform_user_name() const { return platform_user_name_; }
  void set_platform_user_name(const std::string& in_name) { platform_user_name_ = in_name; }
  const std::string& platform_user_uid() const { return platform_user_uid_; }
  // Any other platform uid than the one the lookup named (a local uid, none) is no account
  // the server named.
  void set_platform_user_uid(const std::string& in_uid) {
    platform_user_uid_ = in_uid;
    platform_uid_lookup_version_.reset();
  }
  // The platform uid the sign-in's lookup answered with: an account the server links to the
  // sign-in, and the save version it gave for it (-1: none).
  void set_platform_user_uid_looked_up(const std::string& in_uid, int32_t in_version) {
    platform_user_uid_ = in_uid;
    platform_uid_lookup_version_ = in_version;
  }
  // The lookup's save version of the platform uid, when the lookup named that account (none:
  // it named none, or the platform uid was set otherwise since).
  std::optional<int32_t> platform_uid_lookup_version() const { return platform_uid_lookup_version_; }
  // Whether the platform uid may become the uid: it is not empty, and it is not a local uid
  // while the uid is a server one (a server uid is never replaced by a local one).
  bool may_adopt_platform_uid() const;

  // An empty name sends nothing; the payload is a record {obj: in_obj}.
  void dispatch_event(const std::string& in_name, const nlohmann::json* in_obj = nullptr);

  // --- currencies ---
  double gold() const;
  double star_stone() const;
  double rebirth_point() const;
  double ruby() const;
  double star_up_point() const;
  double blood_tear() const;

  bool gold_add(double in_amount, const std::string& in_reason, bool in_is_save);
  bool star_stone_add(double in_amount, const std::string& in_reason, bool in_is_save);
  bool rebirth_point_add(double in_amount, const std::string& in_reason, bool in_is_save = true);
  bool ruby_add(double in_amount, const std::string& in_reason, bool in_is_save = true);
  bool star_add_item_add(double in_amount, const std::string& in_reason, bool in_is_save = true);
  bool blood_tear_add(double in_amount, const std::string& in_reason, bool in_is_save = true);

  bool gold_sub(double in_amount, const std::string& in_reason);
  bool star_stone_sub(double in_amount, const std::string& in_reason);
  bool rebirth_point_sub(double in_amount, const std::string& in_reason);
  bool ruby_sub(double in_amount, const std::string& in_reason);
  bool star_add_item_sub(double in_amount, const std::string& in_reason);
  bool blood_tear_sub(double in_amount, const std::string& in_reason);

  // Pay types 0, 1, 3, 4 and 7 only; every other pay type is refused.
  bool add_goods(int32_t in_pay_type, double in_amount, const std::string& in_reason, bool in_is_save);
  [[nodiscard]] bool has_cost(int32_t in_pay_type, double in_cost) const;
  // Checks and pays; short of star stones, rubies or blood tears the shop's shortage
  // popup is shown. A cost below 1 counts as paid and changes nothing.
  [[nodiscard]] bool sub_cost(int32_t in_pay_type, double in_cost, const std::string& in_reason,
                              bool in_is_continuity = false);
  bool rebirth(double in_rebirth_points);

  // The messages the records name paid (handed_once): message in_no was paid at in_at_ms,
  // which counts one pay more; past in_kept names the earliest paid go.
  void name_paid_message(int32_t in_no, double in_at_ms, std::size_t in_kept);
  bool names_paid_message(int32_t in_no) const;
  // How many message pays the records counted.
  int64_t paid_messages_count() const { return paid_messages_count_; }
  // Past the highest number whose name went (0: none went).
  int32_t paid_messages_from() const { return paid_messages_from_; }
  // The end of the last absence paid into the records (game time, ms; 0: none), and a later
  // one paid (an earlier end leaves it as it is).
  double away_paid_until() const { return away_paid_until_; }
  void set_away_paid_until(double in_at_ms);

  util::util_goods& goods() { return *goods_; }
  // How many times save() ran since the last clear() (tests and traces).
  uint64_t save_requests() const { return save_requests_; }

  // Back to a freshly made wallet without saving (tests).
  void clear();

 private:
  user_data();
  void reset_fields();
  void trace(const std::string& in_text) const;
  void write_held_goods(nlohmann::json& io_record) const;
  static void trace_dropped_answer(const char* in_what);

  std::string uid_;
  int32_t save_version_ = 0;
  bool is_recent_login_offline_ = false;
  double last_save_time_ = 0;
  bool is_save_force_when_login_ = false;
  int32_t star_stone_ad_take_count_ = 0;
  // The paid messages' names (number, game time of the pay in ms), earliest pay first.
  std::vector<std::pair<int32_t, double>> paid_messages_;
  int64_t paid_messages_count_ = 0;
  int32_t paid_messages_from_ = 0;
  double away_paid_until_ = 0;
  // The held goods' names the records were loaded with ([id, "kind name"] each).
  std::vector<std::pair<uint64_t, std::string>> carried_held_names_;

  int32_t save_version_reserved_after_reset_ = 0;
  std::string platform_user_id_;
  std::string platform_user_name_;
  std::string platform_user_uid_;
  std::optional<int32_t> platform_uid_lookup_version_;

  std::unique_ptr<util::util_goods> goods_;
  uint64_t save_requests_ = 0;
  // Renewed by each reset: the answers wrapped before it are dropped.
  platform::owner_token records_life_;
};

}  // namespace vesk::logic::user

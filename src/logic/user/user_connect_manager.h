#pragma once
// Account-level requests of the player: the server clock, the player's name, the ban
// query, the operator-reserved save and rewards, and the save download with its
// fallback to the server's logged copy. Process-wide, no state of its own besides the
// local ledger of applied reserved rewards.
#include <cstdint>
#include <string>
#include <vector>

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
  void reward_reserve_get();
  // False, with nothing sent, without a uid; the caller then sends "sync_complete".
  bool save_data_get();
  // Sends the resets of reserved grants applied here whose earlier reset may not have
  // reached the server (run once per server login, before the reserved queries).
  void resend_pending_resets();
  // Asks the server to drop its reserved copy of a purchase granted here; the ledger
  // entry in_seq goes once the server has answered that it removed it ([1] = 1).
  bool purchase_reserve_remove(const std::string& in_product_id, uint64_t in_seq);
  // Resets the server's list of refunds; the refunds applied here (on the ledger) are
  // forgotten once the server has answered.
  bool send_refund_reserve_reset();

  // Answer handlers (the request callbacks; public for the tests of the answer rules).
  void on_my_info(const std::vector<std::string>& in_answer);
  void on_ban(const std::vector<std::string>& in_answer);
  void on_save_data_reserve(const std::vector<std::string>& in_answer);
  void on_reward_reserve(const std::vector<std::string>& in_answer);
  void on_save_data_get(const std::vector<std::string>& in_answer);
  void on_save_data_get_log(const std::vector<std::string>& in_answer);

  // True once the server answered that this account is banned (until clear).
  bool is_banned() const { return is_banned_; }
  void clear() {
    remove_event_listeners();
    is_banned_ = false;
  }

 private:
  user_connect_manager() = default;
  bool send_reward_reserve_reset();

  bool is_banned_ = false;
};

}  // namespace vesk::logic::user

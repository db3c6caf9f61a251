#pragma once
// The PvP tower's connection: the arena's requests under the same names, with a page
// flag of its own (set by its list requests, cleared by their answers; the arena's flag is
// left alone). A tower entry is an arena match in every respect (the same requests,
// records and battle stage), so every call goes through to the arena's conversation; only
// the tower tab calls it.
#include <cstdint>
#include <string>

namespace vesk::contents::pvp::logic {

class pvp_tower_connect_manager {
 public:
  static pvp_tower_connect_manager& getInstance();

  bool enable_get();
  bool ranking_enemy_record_get(const std::string& in_enemy_uid);
  bool pvp_start(const std::string& in_enemy_uid);
  bool pvp_end(const std::string& in_enemy_uid, int32_t in_result);
  bool ranking_get(int32_t in_start_rank);
  bool my_record_get();
  bool record_log_get(int32_t in_start_no);
  bool hall_of_fame_get(int32_t in_start_period);
  bool reward_take();
  bool pvp_shop_buy_count_reset();
  bool cooltime_refresh();
  bool cooltime_sub();
  bool reset() {
    did_send_ranking_packet_ = false;
    return true;
  }
  void ranking_packet_reset() { did_send_ranking_packet_ = false; }
  bool did_send_ranking_packet() const { return did_send_ranking_packet_; }

 private:
  pvp_tower_connect_manager() = default;
  // One page of the tower's lists at a time.
  bool did_send_ranking_packet_ = false;
};

}  // namespace vesk::contents::pvp::logic

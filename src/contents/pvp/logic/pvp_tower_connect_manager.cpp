/*
 * Gives the PvP tower its own entry point to the arena's server conversation. Each request is
 * forwarded to the single pvp_connect_manager, which sends it and handles the reply, so both share
 * one state there. The exception is list paging, for which the tower passes its own flag.
 */
#include "contents/pvp/logic/pvp_tower_connect_manager.h"

#include "contents/pvp/logic/pvp_connect_manager.h"

namespace vesk::contents::pvp::logic {

namespace {
pvp_connect_manager& arena() { return pvp_connect_manager::getInstance(); }
}  // namespace

pvp_tower_connect_manager& pvp_tower_connect_manager::getInstance() {
  static pvp_tower_connect_manager instance;
  return instance;
}

bool pvp_tower_connect_manager::enable_get() { return arena().enable_get(); }
bool pvp_tower_connect_manager::ranking_enemy_record_get(const std::string& in_enemy_uid) {
  return arena().ranking_enemy_record_get(in_enemy_uid);
}
// No refusal callback is passed, so the arena's default of none applies.
bool pvp_tower_connect_manager::pvp_start(const std::string& in_enemy_uid) { return arena().pvp_start(in_enemy_uid); }
bool pvp_tower_connect_manager::pvp_end(const std::string& in_enemy_uid, int32_t in_result) {
  return arena().pvp_end(in_enemy_uid, in_result);
}
bool pvp_tower_connect_manager::ranking_get(int32_t in_start_rank) {
  // The flag's address is handed over and cleared later by the answer. It stays valid because this
  // instance is static. The three list requests share it.
  return arena().ranking_get(in_start_rank, &did_send_ranking_packet_);
}
bool pvp_tower_connect_manager::my_record_get() { return arena().my_record_get(); }
bool pvp_tower_connect_manager::record_log_get(int32_t in_start_no) {
  return arena().record_log_get(in_start_no, &did_send_ranking_packet_);
}
bool pvp_tower_connect_manager::hall_of_fame_get(int32_t in_start_period) {
  return arena().hall_of_fame_get(in_start_period, &did_send_ranking_packet_);
}
bool pvp_tower_connect_manager::reward_take() { return arena().reward_take(); }
bool pvp_tower_connect_manager::pvp_shop_buy_count_reset() { return arena().pvp_shop_buy_count_reset(); }
bool pvp_tower_connect_manager::cooltime_refresh() { return arena().cooltime_refresh(); }
bool pvp_tower_connect_manager::cooltime_sub() { return arena().cooltime_sub(); }

}  // namespace vesk::contents::pvp::logic

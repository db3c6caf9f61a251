/*
 * Gives the process-wide set of hooks into neighbouring features a harmless default each, so that
 * the hooks set here can be called before a feature puts its own function in place. Actions do
 * nothing or answer false, and queries answer zero, false or empty values, with a few exceptions.
 * clear() brings these defaults back and drops whatever was installed.
 */
#include "logic/user/util/neighbour_hooks.h"

#include <nlohmann/json.hpp>

namespace vesk::logic::user::util {

neighbour_hooks& neighbour_hooks::getInstance() {
  static neighbour_hooks instance;
  return instance;
}

// Construction goes through clear(), so a new instance and a cleared one share a single list of
// defaults.
neighbour_hooks::neighbour_hooks() { clear(); }

void neighbour_hooks::clear() {
  show_cost_shortage_popup = [](int32_t) { return false; };
  buy_cash_item_complete = [](const std::string&, bool) { return false; };
  process_after_purchase_complete = [] {};
  cash_goods_product_ids = [] { return std::vector<std::string>{}; };
  cash_goods_product_id = [](int32_t) { return std::string(); };

  reward_take = [](int32_t, int32_t, double, bool) { return false; };
  set_rebirth_buff_ratio = [](double) {};
  hero_reinforcement_lv_reset = [] { return false; };
  infinity_tower_restore = [] { return false; };
  pet_deck_refund = [] { return false; };

  hide_speed_buff_popup = [] {};
  reward_box_cooltime_reduce_after_ad = [](int32_t) { return false; };
  reward_box_remain_count = [] { return 0; };
  reward_box_add = [](int32_t, int32_t) { return false; };
  buff_doll_add_item = [](int32_t) { return false; };
  daily_mission_add_value = [](int32_t, int32_t) {};
  game_speed_buff = [](int32_t, double) { return false; };

  // Not zero like the other counts and indexes: callers get 20 until a real function is installed.
  normal_dungeon_index = [] { return 20; };
  dungeon_current_stage = [](int32_t) { return 0; };
  dungeon_max_stage_all_time = [](int32_t) { return 0; };
  dungeon_max_stage_this_time = [](int32_t) { return 0; };
  dungeon_set_current_stage = [](int32_t, int32_t, bool) { return false; };
  // A stage below 1 answers -1, which sets an invalid stage apart from one that earns nothing:
  // stage 0 gives -1.0, stage 5 gives 0.0.
  earn_gold_using_stage = [](int32_t in_stage) { return in_stage < 1 ? -1.0 : 0.0; };

  tutorial_is_playing = [] { return false; };
  show_circle = [] {};
  hide_circle = [] {};
  // The result passed in is ignored, and false tells the caller that nothing was shown.
  show_offline_mode_result = [](const nlohmann::json&) { return false; };
  is_offline_mode_result_showing = [] { return false; };
  show_gold_notice = [](double) {};
  set_did_receive_my_info = [](bool) {};
  expedition_play_background = [] {};
}

}  // namespace vesk::logic::user::util

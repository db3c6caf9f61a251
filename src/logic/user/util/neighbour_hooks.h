#pragma once
// Calls into services of other parts of the game that the wallet, the account
// requests, the platform handlers, adverts and the time-away reward need but that are
// not part of this package (shop, rewards, heroine, dungeons, pets, kind-specific popups, tutorial,
// missions, reward boxes, buff dolls, expeditions, loading circle). Each hook answers as
// if the neighbour had nothing to do until its owner installs the real call at start-up.
// Tests install recorders. Process-wide; clear() restores the defaults.
// The entry object installs the loading circle, tutorial and server-clock calls, and the
// popup layer (ui/popup/gpu/popup_hooks) the speed-buff hide and the gold notice.
// TODO: the owners of the other services install their calls here (or replace the
// calls): the shop (its shortage popup too), rewards, heroine, dungeons, pets, reward
// boxes, buff dolls, missions, expeditions, and the time-away result window (kind 43,
// whose factory window is still a stand-in: its rules run without a picture meanwhile).
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vesk::logic::user::util {

class neighbour_hooks {
 public:
  static neighbour_hooks& getInstance();

  // Shop: shortage popup of a pay type (1, 4 and 7 are the ones the wallet shows).
  std::function<bool(int32_t in_pay_type)> show_cost_shortage_popup;
  // Shop: grant of a bought product; false when it cannot be granted.
  std::function<bool(const std::string& in_product_id, bool in_do_after_process)> buy_cash_item_complete;
  // Shop: the forced sync and "buy_cash_goods_complete" after a purchase.
  std::function<void()> process_after_purchase_complete;
  // Cash goods table: every store product id of the build, in table order.
  std::function<std::vector<std::string>()> cash_goods_product_ids;
  // Cash goods table: the store product id of a goods type, "" when there is none.
  std::function<std::string(int32_t in_goods_type)> cash_goods_product_id;

  // Rewards: one grant (type, index, value, force).
  std::function<bool(int32_t in_type, int32_t in_index, double in_value, bool in_is_force)> reward_take;
  // Rebirth: the buff ratio setter (clamps to 0..1).
  std::function<void(double in_ratio)> set_rebirth_buff_ratio;
  // Heroine: reinforcement level reset with refund.
  std::function<bool()> hero_reinforcement_lv_reset;
  // Infinity tower: cut the stage to 1000 when above.
  std::function<bool()> infinity_tower_restore;
  // Pet decks: refund of every owned deck.
  std::function<bool()> pet_deck_refund;

  // Popup kind 22 (speed buff) hidden after the speed advert.
  std::function<void()> hide_speed_buff_popup;
  // Reward boxes: the advert's wait reduction of one box.
  std::function<bool(int32_t in_inventory_index)> reward_box_cooltime_reduce_after_ad;
  // Reward boxes: free slots, and a grant of boxes of a grade.
  std::function<int32_t()> reward_box_remain_count;
  std::function<bool(int32_t in_grade, int32_t in_count)> reward_box_add;
  // Buff dolls: a new doll of a type.
  std::function<bool(int32_t in_type)> buff_doll_add_item;
  // Daily missions: add to a mission's value.
  std::function<void(int32_t in_mission, int32_t in_value)> daily_mission_add_value;
  // Speed buff of the game group (type, seconds).
  std::function<bool(int32_t in_type, double in_sec)> game_speed_buff;

  // Normal dungeon figures used by the time-away reward and the gold advert.
  std::function<int32_t()> normal_dungeon_index;
  std::function<int32_t(int32_t in_index)> dungeon_current_stage;
  std::function<int32_t(int32_t in_index)> dungeon_max_stage_all_time;
  std::function<int32_t(int32_t in_index)> dungeon_max_stage_this_time;
  std::function<bool(int32_t in_index, int32_t in_stage, bool in_is_save)> dungeon_set_current_stage;
  // Gold value of a stage (-1 below stage 1).
  std::function<double(int32_t in_stage)> earn_gold_using_stage;

  // Tutorial running (index 0 asks about any).
  std::function<bool()> tutorial_is_playing;
  // Loading circle.
  std::function<void()> show_circle;
  std::function<void()> hide_circle;
  // Popup kind 43 with its record; false when it cannot be shown.
  std::function<bool(const nlohmann::json& in_record)> show_offline_mode_result;
  std::function<bool()> is_offline_mode_result_showing;
  // Gold notice ("NOTE_GOLD_TAKE").
  std::function<void(double in_amount)> show_gold_notice;
  // game_etc_manager.did_receive_my_info (the expeditions wait for the server clock).
  std::function<void(bool in_on)> set_did_receive_my_info;
  // Background expeditions catch up.
  std::function<void()> expedition_play_background;

  void clear();

 private:
  neighbour_hooks();
};

}  // namespace vesk::logic::user::util

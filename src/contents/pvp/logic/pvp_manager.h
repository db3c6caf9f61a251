#pragma once
// The arena's one service for screens, stages and the arena requests: the player's and
// the current opponent's records, the result and season-reward popups, the entry fee,
// the opponent side's global buffs and the client version rule.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contents/pvp/logic/data/pvp_user_info.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::pvp::logic {

namespace shop_data {
class pvp_shop_data;
}

class pvp_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH_MY_INFO = "refresh_my_info";
  static constexpr const char* EVENT_BUY = "buy";
  // The client's own arena version, compared with the one the server requires.
  static constexpr const char* CLIENT_VERSION = "1.7.18";
  // Product of the shop whose price an entry costs once the free entries are spent.
  static constexpr int32_t ADMISSION_PRODUCT = 28;

  static pvp_manager& getInstance();

  // Both records and the kept opponent name back to empty (a reset of all saved state).
  bool reset();
  bool reset_enemy_info() { return enemy_info_.reset(); }
  bool dispatch_refresh_my_info() { return dispatch_event_with(EVENT_REFRESH_MY_INFO); }

  // Opens the fight result popup; refused for a negative score or rank.
  bool show_result(int32_t in_score, int32_t in_score_diff, int32_t in_rank, const std::string& in_enemy_name,
                   bool in_is_time_up = false);
  // Opens the season reward popup; refused for a reward below 1 (or not finite).
  bool show_reward_take_popup(double in_reward, int32_t in_score, int32_t in_rank, int32_t in_win, int32_t in_lose);
  // Checks (in_is_real false) or pays one arena entry: a free entry, else the price of
  // the admission product.
  bool use_admission_fee(bool in_is_real);
  // Rebuilds the opponent side's global buffs from the opponent's loaded records.
  bool refresh_enemy_global_buff();
  // The server requires a newer client than this one.
  static bool check_need_update(const std::string& in_server_version);

  // The shop: a goods of the table, whether it may be bought now, and the purchase
  // (blood tears paid and the goods granted together; the grant is checked before
  // anything is paid). A purchase sends EVENT_BUY.
  static constexpr int32_t PAY_TYPE_BLOOD_TEAR = 7;
  std::shared_ptr<shop_data::pvp_shop_data> get_shop_data(int32_t in_index);
  bool is_enable_buy(const shop_data::pvp_shop_data& in_data);
  bool buy(const std::shared_ptr<shop_data::pvp_shop_data>& in_data);
  // The goods a shop sub-tab lists (1 special items, 2 artifacts, 3 costumes, else all
  // three kinds in that order), in table order within a kind, buyable ones only.
  std::vector<int32_t> shop_list(int32_t in_tab);

  data::pvp_user_info& my_info() { return my_info_; }
  data::pvp_user_info& enemy_info() { return enemy_info_; }
  int32_t my_score() const { return my_info_.score(); }
  void set_my_score(int32_t in_score) { my_info_.set_score(in_score); }
  int32_t my_rank() const { return my_info_.rank(); }
  void set_my_rank(int32_t in_rank) { my_info_.set_rank(in_rank); }
  const std::string& enemy_uid() const { return enemy_info_.uid(); }
  const std::string& enemy_name() const { return enemy_info_.name(); }
  const std::string& enemy_name_reserved() const { return enemy_name_reserved_; }
  void set_enemy_name_reserved(const std::string& in_name) { enemy_name_reserved_ = in_name; }
  // Whether the fight being reported ran to its time limit (decided by the hp left).
  bool time_up_reserved() const { return time_up_reserved_; }
  void set_time_up_reserved(bool in_is_time_up) { time_up_reserved_ = in_is_time_up; }

 private:
  pvp_manager() = default;
  data::pvp_user_info my_info_;
  data::pvp_user_info enemy_info_;
  std::string enemy_name_reserved_;
  bool time_up_reserved_ = false;
};

}  // namespace vesk::contents::pvp::logic

#pragma once
// The events: the shop promotions the cost service consults, the one-off community
// rewards granted on the return from the event's outside page, the grants of the
// server-confirmed events, and the openers of the event window and the gift popups.
// Process-wide; it sends "refresh" with the flag id of the event just rewarded.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contents/event/logic/event_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::event::logic {

class event_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr uint32_t PROMOTION_STATE_NOT_SET = 0;
  static constexpr uint32_t PROMOTION_STATE_OK = 1;
  static constexpr uint32_t PROMOTION_STATE_FAIL = 2;

  static event_manager& getInstance();

  void reset();
  bool push(const std::shared_ptr<event_data>& in_data);
  // The first promotion of that goods type and kind, expired or not.
  std::shared_ptr<event_data> get_data(uint32_t in_goods_type, uint32_t in_promotion_type) const;

  // Grants the reward of the event whose outside page the player has just come back from
  // (the pending id of game_etc_manager); false when none was pending or it was done.
  bool check_event_complete();
  bool has_event() const;
  bool is_exist_event() const;

  bool login_event_reward_reset();
  bool login_event_reward_push(int32_t in_index, double in_value);
  bool login_event_reward_take() { return true; }

  bool boast_take();
  bool photo_take();
  bool photo_pick_take();
  bool xmas_armor_take();
  // The event armour into the inventory, past a full one: false when it cannot be added.
  static bool xmas_armor_add();

  bool show_event(int32_t in_tab = -1);
  // The event window on a tab, brought by an answer rather than a tap (the attendance's): it waits
  // for its place, never closing what the player has open (popup_manager::show_arrival).
  bool show_event_arrival(int32_t in_tab);
  bool show_new_year(bool in_is_take);
  bool show_cafe_10000(bool in_is_take);
  bool show_story(bool in_is_take);
  bool show_art(bool in_is_take);
  bool show_top(bool in_is_take);
  // The Christmas popups: the announcement (lobby) or the buff notice (battle), each once
  // a run while the game clock's date is 12.23 to 12.25.
  static bool is_xmas_period(double in_date_time_ms);
  bool show_xmas_notice(bool in_is_ingame);

  uint32_t promotion_state() const { return promotion_state_; }
  void set_promotion_state(uint32_t in_state) { promotion_state_ = in_state; }
  void set_is_playing_event_special_package(bool in_on) { is_playing_event_special_package_ = in_on; }

  // Back to the start: no promotion, no login list; tests.
  void clear();

 private:
  event_manager() = default;
  bool take_star_items(bool in_with_choice_ticket);

  std::vector<std::shared_ptr<event_data>> promotions_;
  uint32_t promotion_state_ = PROMOTION_STATE_NOT_SET;
  bool is_playing_event_special_package_ = false;
  bool did_show_xmas_ = false;
  bool did_show_xmas_ingame_ = false;
  std::optional<std::vector<std::shared_ptr<obj::reward::logic::reward_data>>> login_rewards_;
};

}  // namespace vesk::contents::event::logic

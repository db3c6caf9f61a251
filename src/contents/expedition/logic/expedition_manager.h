#pragma once
// The expeditions' facade: a repeating timer that runs only while some expedition runs
// and brings every running expedition up to date against the game clock each tick (the
// background step of util_bg_play: daily rewards, hp drain, one clear), the clear, the
// daily grant, the withdrawal of dungeon 30's reserved gold and the lookups of the
// expedition table and reward bonuses. Sends "refresh" after a step that changed
// something. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::obj::reward::logic {
class reward_dungeon_data;
}

namespace vesk::contents::expedition::api {
class expedition_info;
}

namespace vesk::contents::expedition::logic {

namespace data {
class expedition_data;
}
namespace util {
class util_bg_play;
class util_reward;
}  // namespace util

class expedition_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr const char* TAG = "expedition_manager";

  static expedition_manager& getInstance();

  // The game type whose stage watches the expedition of the dungeon: its stage kind's (the
  // descriptor's .game_type); -1 for a dungeon that is no expedition.
  static int game_type(int32_t in_dungeon_index);

  std::shared_ptr<data::expedition_data> get_data(int32_t in_dungeon_index) const;
  // The daily period: 86400 s, 3600 s under the build's test switch.
  double reward_daily_cooltime_sec() const;
  double get_reward_add_count(int32_t in_dungeon_index) const;
  double get_reward_add_value(int32_t in_dungeon_index) const;

  // False (and the timer stopped) when no expedition runs; else restarts it with that
  // period.
  bool start_timer(double in_seconds = 60);
  bool stop_timer();
  bool check_stop_timer();
  bool is_timer_running() const;
  // The flag tells the caller (lobby and time-away result true) and does not change the step.
  bool play_background(bool in_flag);
  bool check_clear_background(bool in_is_save, bool in_is_refresh);
  bool set_clear(int32_t in_dungeon_index, bool in_is_save);
  bool take_reward_daily(int32_t in_dungeon_index, api::expedition_info* in_info,
                         std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>* out_list);
  bool gold_withdraw(int32_t in_dungeon_index);
  std::string str_reward_daily_remain_time(double in_due_sec) const;
  void dispatch_refresh();
  // Some expedition of the dungeon records runs.
  bool is_playing_any() const;

  void clear();

 private:
  expedition_manager();
  ~expedition_manager() override;
  void schedule_tick();

  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  double timer_delay_ms_ = 1000;
  bool timer_running_ = false;
  std::unique_ptr<util::util_bg_play> util_bg_play_;
  std::unique_ptr<util::util_reward> util_reward_;
};

}  // namespace vesk::contents::expedition::logic

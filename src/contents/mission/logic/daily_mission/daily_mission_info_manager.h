#pragma once
// The day's progress on the daily missions: a record is made the first time a daily
// mission advances, and the new-day answer of the game server removes them all. Sends
// "event_refresh" when asked. Saved as "daily_mission_data" (upload key "daily_m").
// Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::mission::logic::daily_mission {

class daily_mission_info;
namespace data {
class daily_mission_data;
}

class daily_mission_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";
  static daily_mission_info_manager& getInstance();

  bool add_value(int32_t in_index, int32_t in_value, bool in_need_save = true, bool in_need_refresh = true);
  bool receive_reward(const data::daily_mission_data* in_data);
  bool did_received_reward(int32_t in_index) const;
  int32_t get_value(int32_t in_index) const;
  std::shared_ptr<daily_mission_info> get_info(int32_t in_index) const;
  bool is_enable_receive_reward(int32_t in_index) const;
  static bool is_enable_receive_reward_using_info(const daily_mission_info* in_info);
  bool has_enable_receive_reward() const;
  const std::vector<int32_t>& index_vec() const { return items_.index_vec(); }
  bool save();
  bool reset();
  // The day's reset done again over a loaded copy, in_seen the records the take reset (as
  // save_info writes them): the progress the copy made since and a reward it received since
  // stay, as the new day's; what it held from before goes.
  bool reset_again(const nlohmann::json& in_seen);
  void dispatch_refresh();

  nlohmann::ordered_json save_info() const;
  bool load_info(const nlohmann::json* in_obj);
  // The same from a record read in its stored order.
  bool load_info(const nlohmann::ordered_json& in_obj);

  // Back to no records, without saving (tests).
  void clear() { items_.reset(); }

 private:
  daily_mission_info_manager() = default;
  common_lib::data::data_struct items_;
};

}  // namespace vesk::contents::mission::logic::daily_mission

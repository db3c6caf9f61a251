#pragma once
// The player's progress on every mission line, one record per row of the line table
// in table order, built on first use. Features raise counters through add_value and
// set_value; the mission window receives the levels' rewards. Sends "event_refresh"
// when asked. Saved as "ach_data" (upload key "mission"). Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::mission::logic::mission {

class mission_info;

class mission_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";
  static mission_info_manager& getInstance();

  bool add_value(int32_t in_index, int32_t in_value, bool in_is_save = true, bool in_need_refresh = true);
  bool set_value(int32_t in_index, int32_t in_value, bool in_need_save = true);
  bool receive_reward(int32_t in_index);
  int32_t get_value(int32_t in_index);
  std::shared_ptr<mission_info> get_info(int32_t in_index);
  bool is_enable_receive_reward(int32_t in_index);
  static bool is_enable_receive_reward_using_info(const mission_info* in_info);
  bool has_enable_receive_reward();
  std::vector<int32_t> index_vec();
  bool save();
  bool reset();
  void dispatch_refresh();

  // The save group's member "i": line id (decimal text) to {"v", "l"}.
  nlohmann::ordered_json save_info();
  bool load_info(const nlohmann::json* in_obj);
  // The same from a record read in its stored order.
  bool load_info(const nlohmann::ordered_json& in_obj);

  // Back to nothing built (tests).
  void clear();

 private:
  mission_info_manager() = default;
  void ensure_built();
  void build();
  std::shared_ptr<mission_info> take_info(int32_t in_index);
  void show_complete_notice(int32_t in_index);

  bool built_ = false;
  common_lib::data::data_struct items_;
};

}  // namespace vesk::contents::mission::logic::mission

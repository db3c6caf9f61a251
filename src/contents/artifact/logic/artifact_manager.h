#pragma once
// The artifact rules: table lookups and display names, buying once, levelling up,
// resetting for a refund, their prices, and the artifact part (part 0) of the global
// buffs of the player and of the PvP opponent. Sends "buy" and "refresh" with the
// artifact index. Process-wide, made on first use; holds no state of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::artifact::logic {

namespace data {
class artifact_ability_data;
class artifact_data;
}  // namespace data
namespace info {
class artifact_info;
}

class artifact_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_BUY = "buy";          // payload: the artifact index (int32_t)
  static constexpr const char* EVENT_REFRESH = "refresh";  // payload: the artifact index (int32_t)
  static constexpr int32_t BUFF_PART = 0;
  static constexpr int32_t TEAM_PLAYER = 1;
  static constexpr int32_t TEAM_ENEMY = 2;

  static artifact_manager& getInstance();

  std::shared_ptr<data::artifact_data> get_data(int32_t in_index) const;
  std::string str_name(int32_t in_index) const;
  std::string str_name_using_data(const data::artifact_data* in_data) const;
  bool buy(int32_t in_index);
  bool reinforcement(int32_t in_index);
  bool reset(int32_t in_index);
  // The price of level in_lv (paid to reach it): 0 below 2.
  static double level_cost(const data::artifact_data& in_data, int32_t in_lv);
  double get_reinforcement_cost(const info::artifact_info* in_info, const data::artifact_data* in_data) const;
  double get_total_cost(const info::artifact_info* in_info, const data::artifact_data* in_data) const;
  std::string str_level_up_inc(const data::artifact_ability_data* in_data) const;
  bool refresh_global_buff(bool in_need_dispatch);
  bool refresh_global_buff_enemy();

 private:
  artifact_manager() = default;
};

}  // namespace vesk::contents::artifact::logic

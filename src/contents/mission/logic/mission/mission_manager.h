#pragma once
// Lookups in the two mission tables, the texts that present a mission level, the two
// hooks that turn kills and pet star-ups into line counters, and the completion counts
// of the completed-missions page. Process-wide, holds no state of its own.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::contents::mission::logic::mission {

namespace data {
class mission_base_data;
class mission_data;
}  // namespace data

class mission_manager {
 public:
  static mission_manager& getInstance();

  std::shared_ptr<data::mission_data> get_data(int32_t in_row);
  std::shared_ptr<data::mission_data> get_data_using_lv(int32_t in_index, int32_t in_level);
  std::shared_ptr<data::mission_base_data> get_base_data(int32_t in_index);

  // "<name>"; empty for none.
  std::string str_name(const data::mission_base_data* in_data);
  // "- GOAL : description with the goal"; empty for none or a level of an unknown line.
  std::string str_desc(const data::mission_data* in_data);
  bool add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count);
  bool add_pet_star_add_mission(int32_t in_star);
  // That level of its line has been received.
  bool is_complete_mission(const data::mission_data* in_data);
  int32_t total_count();
  int32_t complete_count();

 private:
  mission_manager() = default;
};

}  // namespace vesk::contents::mission::logic::mission

#pragma once
// One record of the item-set table "equipment_set": the member bases of each equipment
// type and the ability granted at 2, 3 and 4 members worn. Fixed after loading; owned by
// the set table loader.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::equipment::logic::set_data {

class equipment_set_data : public common_lib::data::data_object {
 public:
  // False for a record that is not an object.
  bool load(const nlohmann::json& in_record);

  // How many of the five worn bases are members (each ring part counts on its own;
  // a negative base never counts): 0 to 5.
  int32_t find_set_count(int32_t in_weapon, int32_t in_shield, int32_t in_ring, int32_t in_ring2,
                         int32_t in_armor) const;
  bool is_exist_equipment(int32_t in_type, int32_t in_base_index) const;
  // The member bases of a type; none for a type outside 0-3.
  const std::vector<int32_t>* get_equipment_base_index_vec(int32_t in_type) const;
  // The ability granted at that piece count, or none.
  const vesk::logic::ability::ability_stat_data* get_ability(int32_t in_count) const;

  uint32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::map<int32_t, std::vector<int32_t>>& equipment_index_dic() const { return members_; }

 private:
  uint32_t index_ = 0;
  std::string name_;
  std::map<int32_t, std::vector<int32_t>> members_;
  std::map<int32_t, std::shared_ptr<vesk::logic::ability::ability_stat_data>> abilities_;
};

// One set a worn loadout matches: the set, and how many of its members are worn.
struct equipment_set_equip_data {
  uint32_t index = 0;
  int32_t set_count = 0;
  std::shared_ptr<equipment_set_data> data;
};

}  // namespace vesk::contents::equipment::logic::set_data

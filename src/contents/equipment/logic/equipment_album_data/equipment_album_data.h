#pragma once
// One page of the album table "equipment_album": up to eleven equipment kinds, the
// reinforcement level each must reach, and the reward ability of the complete page.
// Fixed after loading; owned by the album table loader.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::equipment::logic::equipment_album_data {

class equipment_album_data : public common_lib::data::data_object {
 public:
  // False for a record that is not an object.
  bool load(const nlohmann::json& in_record);
  uint32_t index() const { return index_; }
  const std::vector<int32_t>& slot_vec() const { return slots_; }
  int32_t reinforcement_lv() const { return reinforcement_lv_; }
  // None when the page grants nothing.
  const vesk::logic::ability::ability_stat_data* ability_data() const { return ability_.get(); }

 private:
  uint32_t index_ = 0;
  std::vector<int32_t> slots_;
  int32_t reinforcement_lv_ = -1;
  std::shared_ptr<vesk::logic::ability::ability_stat_data> ability_;
};

}  // namespace vesk::contents::equipment::logic::equipment_album_data

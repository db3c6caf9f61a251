#pragma once
// One owned equipment item: an owned stat item linked to its item record and base record,
// with the three option re-rolls and the load-time repair. Owned by the inventory
// (equipment_info_manager) or the album; a copy whose item index has no record keeps its
// saved values and answers -1 and "" for what the records would give.
#include <cstdint>
#include <memory>
#include <string>

#include "contents/equipment/logic/stat_obj/stat_obj_info.h"

namespace vesk::contents::equipment::logic {
namespace data {
class equipment_data;
}
namespace base_data {
class equipment_base_data;
}
}  // namespace vesk::contents::equipment::logic

namespace vesk::contents::equipment::logic::info {

class equipment_info : public stat_obj::stat_obj_info {
 public:
  equipment_info(int32_t in_inventory_index, int32_t in_equipment_index);

  // The base load, then the records of the loaded item index.
  bool load(const nlohmann::json* in_record) override;
  // Writes the save group of the copy's type.
  void save_data() override;
  // The flip and notice, then the group write and "refresh_item" with the inventory index.
  bool toggle_lock() override;
  std::string name() const override;
  int32_t name_sub_type() const override;

  // Copies the source's level, item index, stats and abilities; keeps its own inventory
  // index and lock. False for no source.
  bool clone(const equipment_info* in_source);
  // New stats and abilities.
  bool make_all_stat();
  // New stats (extras chosen anew); the abilities stay.
  bool stat_reset_all();
  // New abilities; the stats stay.
  bool ability_reset();
  // New values for the stats the copy has; false also when it has none.
  bool stat_reset_value();
  // The load-time repair; true when it changed the copy.
  bool check_exception();

  int32_t equipment_index() const { return obj_index(); }
  int32_t base_index() const;
  int32_t type() const;
  int32_t grade() const;
  // Stats plus abilities plus one for a companion: the rows the detail panels show.
  int32_t total_stat_size() const;
  const std::shared_ptr<data::equipment_data>& data() const { return data_; }
  const std::shared_ptr<base_data::equipment_base_data>& base_data() const { return base_data_; }

 private:
  void link();

  std::shared_ptr<data::equipment_data> data_;
  std::shared_ptr<base_data::equipment_base_data> base_data_;
};

}  // namespace vesk::contents::equipment::logic::info

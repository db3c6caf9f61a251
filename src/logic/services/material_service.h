#pragma once
// Crafting materials: the records the battle drops need and the boss materials that
// monster skills cost. Provided by the crafting resources; until they are installed every
// material index has its record, nobody listens for slot counts and nobody holds a
// material, so nothing can be taken or refunded.
// TODO: material_manager / material_info_manager install the real service once built.
#include <cstdint>

namespace vesk::logic::services {

class material_service {
 public:
  virtual ~material_service() = default;

  // True when the material has its table record.
  virtual bool has_data(int in_index) { return in_index >= 0; }
  // Tells the material slots that in_count more of the material are on their way.
  virtual void dispatch_slot_count_add(int in_index, int in_count) { (void)in_index, (void)in_count; }
  // material_info_manager.get_count: how many of a material the player holds.
  virtual int32_t get_count(int32_t in_index) {
    (void)in_index;
    return 0;
  }
  // material_info_manager.use_item: takes that many; false when short.
  virtual bool use_item(int32_t in_index, int32_t in_count) {
    (void)in_index, (void)in_count;
    return false;
  }
  // material_info_manager.take_item: credits that many, saving when asked.
  virtual bool take_item(int32_t in_index, int32_t in_count, bool in_need_save) {
    (void)in_index, (void)in_count, (void)in_need_save;
    return false;
  }
};

}  // namespace vesk::logic::services

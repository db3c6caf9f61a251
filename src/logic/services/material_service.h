#pragma once
// The boss materials that monster skills cost. Provided by the crafting resources;
// until they are installed nobody holds a material, so nothing can be taken or refunded.
// The base answers as if the provider had nothing to do.
// TODO: material_info_manager installs its real service in the registry once it is built.
#include <cstdint>

namespace vesk::logic::services {

class material_service {
 public:
  virtual ~material_service() = default;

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

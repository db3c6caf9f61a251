#pragma once
// Boss materials: the records the battle drops need and the counts that skills and
// crafting cost. Provided by the boss material feature; until it is installed every
// material index has its record, nobody listens for slot counts and nobody holds a
// material, so nothing can be taken or refunded.
#include <cstdint>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class material_service {
 public:
  virtual ~material_service() = default;

  // True when the material has its table record.
  virtual bool has_data(int in_index) = 0;
  // Tells the material slots that in_count more of the material are on their way.
  virtual void dispatch_slot_count_add(int in_index, int in_count) = 0;
  // material_info_manager.get_count: how many of a material the player holds.
  virtual int32_t get_count(int32_t in_index) = 0;
  // material_info_manager.use_item: takes that many; false when short.
  virtual bool use_item(int32_t in_index, int32_t in_count) = 0;
  // material_info_manager.take_item: credits that many, saving when asked.
  virtual bool take_item(int32_t in_index, int32_t in_count, bool in_need_save) = 0;
  // material_manager.get_data's name and get_pic_path: empty without a row.
  virtual std::string get_name(int32_t in_index) = 0;
  virtual std::string get_pic_path(int32_t in_index) = 0;
  // material_manager.shake: tells the material's reward slot to shake.
  virtual bool shake(int32_t in_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_material_service : public material_service {
 public:
  bool has_data(int in_index) override { return in_index >= 0; }
  void dispatch_slot_count_add(int, int) override {}
  int32_t get_count(int32_t) override { return 0; }
  bool use_item(int32_t, int32_t) override { return false; }
  bool take_item(int32_t, int32_t, bool) override { return false; }
  std::string get_name(int32_t) override { return ""; }
  std::string get_pic_path(int32_t) override { return ""; }
  bool shake(int32_t) override { return false; }
};

VESK_SERVICE_SLOT(material_service, materials, "contents/material/material_installer.h")

}  // namespace vesk::logic::services

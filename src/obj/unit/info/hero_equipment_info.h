#pragma once
// The five parts of one of the heroine's loadouts: weapon, shield, armour and two rings.
#include "obj/unit/info/unit_equipment_info.h"

namespace vesk::obj::unit::info {

class hero_equipment_info : public unit_equipment_info {
 public:
  hero_equipment_info() { hero_equipment_info::init(); }

 protected:
  void init() override;
  bool is_enable_part(int in_equipment_type, int in_part) const override;
  bool is_enable_unit_type(int in_equipment_unit_type) const override;
};

}  // namespace vesk::obj::unit::info

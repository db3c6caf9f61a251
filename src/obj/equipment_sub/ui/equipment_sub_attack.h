#pragma once
// A weapon companion that fires: each attack sends one volley at one enemy (the
// agro unit, else the weakest), one shot per shot slot of its row, 0.05 s apart and
// dispatched a frame apart, with its row's damage add ratio plus the list-given one.
#include "obj/equipment_sub/ui/equipment_sub_item.h"

namespace vesk::obj::equipment_sub::ui {

class equipment_sub_attack : public equipment_sub_item {
 public:
  static constexpr double SHOT_STEP_SECONDS = 0.05;

  static std::shared_ptr<equipment_sub_attack> create(equipment_sub_list* in_list, data_ptr in_data,
                                                      double in_damage_add_ratio);
  double damage_add_ratio() const { return damage_add_ratio_; }

 protected:
  equipment_sub_attack(equipment_sub_list* in_list, data_ptr in_data, double in_damage_add_ratio);
  bool use_skill() override;

 private:
  double damage_add_ratio_;
};

}  // namespace vesk::obj::equipment_sub::ui

#pragma once
// Detail popups of rewards: what a tap on a reward's icon opens.
#include <any>
#include <cstdint>

#include "common_lib/popup/popup_call.h"

namespace vesk::obj::reward::logic::util {

class util_popup {
 public:
  // Equipment (5), ingredients (6), materials (8) and ring pet material (19); false for
  // every other type and for a negative type or index.
  bool show_detail_popup(int32_t in_type, int32_t in_index, int32_t in_value, const std::any& in_additional_data) const;
  bool show_detail_popup_ingredient(int32_t in_type) const;
  // With a prepared item the owned-item brief (34 / 80), else the not-owned brief (39 / 81).
  bool show_detail_popup_equipment(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                   bool in_is_enable_equip, int32_t in_pick_grade_type,
                                   int32_t in_pick_equipment_type) const;
  // The brief show_detail_popup_equipment shows and what it is given, answered instead of shown.
  static common_lib::popup::popup_call detail_call_equipment(int32_t in_index, const std::any& in_info,
                                                             bool in_need_ani, bool in_is_take, bool in_is_enable_equip,
                                                             int32_t in_pick_grade_type,
                                                             int32_t in_pick_equipment_type);
  bool show_detail_popup_ring_pet(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                  bool in_is_enable_equip) const;
};

}  // namespace vesk::obj::reward::logic::util

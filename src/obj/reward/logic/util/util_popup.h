#pragma once
// Detail popups of rewards: what a tap on a reward's icon opens. The windows are answered
// (the kind and its argument) so that a window holding the icon can join them to the icon's
// tap; the show functions show what is answered.
#include <any>
#include <cstdint>
#include <optional>

#include "obj/reward/logic/reward_type_registry.h"

namespace vesk::obj::reward::logic::util {

class util_popup {
 public:
  // The detail window of a reward, as its type's descriptor answers it: equipment (5),
  // ingredients (6), materials (8) and ring pet material (19); none for every other type and
  // for a negative type or index.
  std::optional<reward_detail_window> detail_window(int32_t in_type, int32_t in_index, int32_t in_value,
                                                    const std::any& in_additional_data) const;
  // Shows the window detail_window answers; false when there is none.
  bool show_detail_popup(int32_t in_type, int32_t in_index, int32_t in_value, const std::any& in_additional_data) const;
  // The ingredient brief of the ingredient type; none for a negative type.
  std::optional<reward_detail_window> ingredient_window(int32_t in_type) const;
  bool show_detail_popup_ingredient(int32_t in_type) const;
  // With a prepared item the owned-item brief (34 / 80), else the not-owned brief (39 / 81).
  reward_detail_window equipment_window(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                        bool in_is_enable_equip, int32_t in_pick_grade_type,
                                        int32_t in_pick_equipment_type) const;
  bool show_detail_popup_equipment(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                   bool in_is_enable_equip, int32_t in_pick_grade_type,
                                   int32_t in_pick_equipment_type) const;
  bool show_detail_popup_ring_pet(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                  bool in_is_enable_equip) const;
};

}  // namespace vesk::obj::reward::logic::util

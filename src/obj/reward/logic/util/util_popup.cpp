/*
 * Turns a request for a reward's details into a popup. The general entry looks the type up in
 * reward_type_registry and leaves the choice to that type's own detail function, while the other
 * methods pick a popup kind themselves and pack its argument into a std::any for popup_manager. No
 * state is kept between calls.
 */
#include "obj/reward/logic/util/util_popup.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::reward::logic::util {

namespace {

using common_lib::popup::popup_enums;

bool show(unsigned in_kind, const std::any& in_arg = {}) {
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_arg);
}

}  // namespace

// A type without a descriptor, or a descriptor without a detail function, ends the && chain as
// false. The index is checked before the lookup, so a detail function called from here gets no
// negative index; in_value plays no part.
bool util_popup::show_detail_popup(int32_t in_type, int32_t in_index, int32_t /*in_value*/,
                                   const std::any& in_additional_data) const {
  if (in_type < 0 || in_index < 0) return false;
  const auto* d = reward_type_registry::find(in_type);
  return d && d->detail && d->detail(in_index, in_additional_data);
}

bool util_popup::show_detail_popup_ingredient(int32_t in_type) const {
  if (in_type < 0) return false;
  return show(popup_enums::POPUP_INGREDIENT_BRIEF, std::any(nlohmann::json{{"type", in_type}}));
}

bool util_popup::show_detail_popup_equipment(int32_t in_index, const std::any& in_info, bool in_need_ani,
                                             bool in_is_take, bool in_is_enable_equip, int32_t in_pick_grade_type,
                                             int32_t in_pick_equipment_type) const {
  const auto call = detail_call_equipment(in_index, in_info, in_need_ani, in_is_take, in_is_enable_equip,
                                          in_pick_grade_type, in_pick_equipment_type);
  return show(call.kind, call.arg);
}

// Only the presence of in_info is tested, not the type it holds. Whoever unpacks the argument must
// cast to the exact type packed: int32_t for the not-owned brief, a std::pair of json and std::any
// for the owned one.
common_lib::popup::popup_call util_popup::detail_call_equipment(int32_t in_index, const std::any& in_info,
                                                                bool in_need_ani, bool in_is_take,
                                                                bool in_is_enable_equip, int32_t in_pick_grade_type,
                                                                int32_t in_pick_equipment_type) {
  if (!in_info.has_value()) return {popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, std::any(in_index)};
  nlohmann::json arg = {{"equipment_index", in_index},
                        {"need_ani", in_need_ani},
                        {"is_take", in_is_take},
                        {"is_enable_equip", in_is_enable_equip},
                        {"pick_grade_type", in_pick_grade_type},
                        {"pick_equipment_type", in_pick_equipment_type}};
  // The item itself travels beside the flags.
  return {popup_enums::POPUP_EQUIPMENT_BRIEF, std::any(std::make_pair(arg, in_info))};
}

bool util_popup::show_detail_popup_ring_pet(int32_t in_index, const std::any& in_info, bool in_need_ani,
                                            bool in_is_take, bool in_is_enable_equip) const {
  // Same split as in detail_call_equipment: with in_index 3 and an empty in_info the argument is
  // the bare int32_t 3, not a json object.
  if (!in_info.has_value()) return show(popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE, std::any(in_index));
  nlohmann::json arg = {{"ring_pet_index", in_index},
                        {"need_ani", in_need_ani},
                        {"is_take", in_is_take},
                        {"is_enable_equip", in_is_enable_equip}};
  return show(popup_enums::POPUP_RING_PET_BRIEF, std::any(std::make_pair(arg, in_info)));
}

}  // namespace vesk::obj::reward::logic::util

// The reward types of the equipment feature: equipment pieces, equipment cards, ring pets and
// the ring pets' material.
#include <any>
#include <optional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/api/equipment_grades.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/logic/util/util_popup.h"
#include "obj/reward/logic/util/util_take.h"

namespace vesk::contents::equipment::equipment_rewards {

using ::vesk::obj::reward::logic::reward_box_face;
using ::vesk::obj::reward::logic::reward_detail_window;
namespace rt = ::vesk::obj::reward::logic::util::reward_text;

// The owned-item brief of a prepared item, else the not-owned brief of the record.
std::optional<reward_detail_window> equipment_window(int32_t in_index, const std::any& in_additional_data) {
  // The two popup calls below differ only in the payload and the fourth argument, so a change to
  // the shared arguments has to be made in both.
  const ::vesk::obj::reward::logic::util::util_popup popup;
  // The payload is type-erased, so it is tested before use: only one that the inventory grants
  // recognise as item info is passed on.
  if (api::inventory_grants().is_item_info(in_additional_data))
    return popup.equipment_window(in_index, in_additional_data, false, true, true, -1, -1);
  // An empty std::any replaces whatever came in, so a payload of another kind stops here and does
  // not reach the popup.
  return popup.equipment_window(in_index, {}, false, false, true, -1, -1);
}

// Builds the face from the index alone; the amount is unnamed because it has no effect on the
// picture. The caption is fetched first since it doubles as the test for a record, and an early
// return hands back a face whose other fields keep their defaults.
std::optional<reward_box_face> box_equipment(int32_t in_index, double) {
  auto& screens = api::screens();
  auto& grades = api::grades();
  reward_box_face face;
  face.caption = screens.get_equipment_name(in_index);
  // Without its record the piece shows neither picture nor caption.
  if (face.caption.empty()) return face;
  face.texture = screens.get_pic_tex_using_equipment_index(in_index);
  face.grade = grades.get_grade(in_index);
  // Reads face.grade, so the line before must have stored it; swapped, the colour would be looked
  // up for the default grade.
  face.color = grades.get_grade_color(face.grade);
  return face;
}

// The hooks are captureless lambdas or plain functions named by designated initialisers, which
// C++20 requires in the declaration order of the fields. A new hook therefore goes in at its
// field's place, not simply at the end.
VESK_REWARD_TYPE(
    EQUIPMENT,
    .take =
        [](int32_t in_index, double, const std::any& in_additional_data, bool in_is_force, bool in_is_save) {
          // The amount goes nowhere: an entry of this type makes one take_equipment call whatever
          // its value. The payload and both flags pass through unchanged.
          return ::vesk::obj::reward::logic::util::util_take().take_equipment(in_index, in_additional_data, in_is_force,
                                                                              in_is_save);
        },
    // The base name of the equipment record; "" when the record or its base is missing.
    .name = [](int32_t in_index, double) { return api::screens().get_equipment_name(in_index); },
    .detail = &equipment_window, .box_face = &box_equipment, .single_good = true,
    // A message carries a piece that has its record.
    .message_index = [](int32_t in_index) { return api::screens().get_base_index(in_index) >= 0; })
VESK_REWARD_TYPE(
    EQUIPMENT_CARD,
    .take = [](int32_t in_index, double in_value, const std::any&, bool,
               bool in_is_save) { return api::card_grants().take_card(in_index, rt::cut(in_value), in_is_save); },
    .name = [](int32_t in_index, double in_value) -> std::string {
      const std::string name = api::card_grants().str_equipment_card(in_index);
      // An unknown card stays "" instead of becoming a bare "x3", so an empty name still tells the
      // caller that there is no such card.
      return name.empty() ? "" : name + "x" + rt::whole(in_value);
    },
    .icon = [](int32_t in_index) -> std::string {
      // Pictures are chosen by explicit index: 3, 6 and 9 share one, 5, 8 and 11 the other. Index
      // 4 matches neither list and ends with "", so a new card needs its index added here to get a
      // picture.
      if (in_index == 3 || in_index == 6 || in_index == 9) return "reward_icon/equipment_weapon";
      if (in_index == 5 || in_index == 8 || in_index == 11) return "reward_icon/equipment_ring";
      return "";
    },
    // A message carries the fifteen cards of the table.
    .message_index = [](int32_t in_index) { return in_index <= 14; })
VESK_REWARD_TYPE(
    RING_PET,
    .take =
        [](int32_t in_index, double, const std::any& in_additional_data, bool in_is_force, bool in_is_save) {
          return ::vesk::obj::reward::logic::util::util_take().take_ring_pet(in_index, in_additional_data, in_is_force,
                                                                             in_is_save);
        },
    .name = [](int32_t in_index, double) -> std::string {
      const std::string name = ::vesk::logic::services::ring_pets().get_name(in_index);
      if (!name.empty()) return name;
      // The index stands in for a name that is not found, so this hook does not return "": ring
      // pet 12 would show as "#12". An empty-name test cannot detect an unknown ring pet.
      return "#" + std::to_string(in_index);
    },
    .icon_path =
        [](int32_t in_index) { return ::vesk::logic::services::ring_pets().get_icon_path_using_index(in_index); },
    .single_good = true)
VESK_REWARD_TYPE(
    RING_PET_MATERIAL,
    .take = [](int32_t in_index, double in_value, const std::any&, bool,
               bool) { return api::ring_pet_rewards().take_material(in_index, rt::cut(in_value), true); },
    .name = [](int32_t,
               double in_value) { return rt::fill(rt::text("RING_PET_MATERIAL_VALUE"), {rt::grouped(in_value)}); },
    .icon = [](int32_t) -> std::string { return "reward_icon/ring_pet_material"; },
    .detail = [](int32_t, const std::any&) -> std::optional<reward_detail_window> {
      // The same brief opens whatever the index or payload, hence the empty std::any. The lambda
      // spells out its return type because this plain window has to convert to the optional.
      return reward_detail_window{::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_MATERIAL_BRIEF, std::any{}};
    })

}  // namespace vesk::contents::equipment::equipment_rewards

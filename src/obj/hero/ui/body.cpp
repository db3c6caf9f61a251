/*
 * Dresses the heroine's skeleton by turning worn items or a costume into dress indexes and handing
 * them to the base body class. reset_equip drives this: it picks the record by side, restores the
 * default textures, then dresses weapon, shield and armour in turn. The refresh methods each
 * change a single item's part without that reset.
 */
#include "obj/hero/ui/body.h"

#include "contents/equipment/api/equipment_screens.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::hero::ui {

namespace {

using ::vesk::obj::unit::unit_enum;

constexpr int PART_WEAPON = 0;
constexpr int PART_SHIELD = 1;
constexpr int PART_ARMOR = 2;

// The part an equipment type occupies on the body (-1: a ring or no type).
int convert_type_to_part(int in_equipment_type) {
  // Type 3 becomes part 2, while type 2 has no part, so the two numberings must not be mixed.
  switch (in_equipment_type) {
    case 0:
      return PART_WEAPON;
    case 1:
      return PART_SHIELD;
    case 3:
      return PART_ARMOR;
    default:
      return -1;
  }
}

}  // namespace

body::body(::vesk::ui::util::skeleton::armature_base_set* in_set, platform::skeleton_factory* in_factory,
           complete_fn in_callback, int in_team, int in_equipment_set_index)
    : body_hero_type(in_set, in_factory, std::move(in_callback)),
      team_(in_team),
      equipment_set_index_(in_equipment_set_index) {
  // Type -1 maps to no part, so nothing is excepted.
  reset_equip(-1, equipment_set_index_);
  ani_idle();
}

bool body::ani_equip() { return start_ani(ANI_NAME_EQUIP); }

bool body::reset_equip(int in_except_equipment_type, int in_equipment_set_index) {
  auto& infos = logic::info::hero_info_manager::getInstance();
  const auto* record = team_ == unit_enum::TEAM_ENEMY ? infos.info_enemy() : infos.info();
  if (!record) return false;
  // The textures are reset only once a record is found; without one the body keeps its present
  // look.
  reset_texture();
  const int except = convert_type_to_part(in_except_equipment_type);
  for (int part : {PART_WEAPON, PART_SHIELD, PART_ARMOR}) {
    if (part == except) continue;
    // The costume is tried only for the armour part, so excepting armour skips the costume too. If
    // the styling has no dress, or dressing it fails, control falls through to the worn armour.
    if (part == PART_ARMOR && record->styling_index() >= 0) {
      // A costume is worn in place of the armour.
      const int dress = ::vesk::contents::equipment::api::screens().get_styling_dress_index(record->styling_index());
      if (dress >= 0 && refresh_equipment_using_dress(dress)) continue;
    }
    refresh_equipment(
        ::vesk::contents::equipment::api::screens().get_inventory_index(in_equipment_set_index, part, team_));
  }
  return true;
}

bool body::refresh_equipment(int in_inventory_index) {
  if (in_inventory_index < 0) return false;
  // A missing item keeps the part's default picture.
  return refresh_equipment_internal(
      ::vesk::contents::equipment::api::screens().get_dress_index_using_inventory_index(in_inventory_index, team_));
}

bool body::refresh_equipment_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item) {
  if (in_item.equipment_index < 0) return false;
  return refresh_equipment_internal(
      ::vesk::contents::equipment::api::screens().get_dress_index_using_equipment_index(in_item.equipment_index));
}

}  // namespace vesk::obj::hero::ui

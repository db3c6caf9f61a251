/*
 * Wraps one hero_equipment_info, the part holder, as a numbered loadout that can be saved, loaded
 * and changed. Reads, unequips and repairs go straight to the holder. Equipping is the exception:
 * the equipment manager's rule is asked first, and the holder is written only once it agrees.
 * Nothing here saves to storage or refreshes stats; that is left to the caller.
 */
#include "contents/equipment/logic/set_info/equipment_set_info.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/unit/info/hero_equipment_info.h"

namespace vesk::contents::equipment::logic::set_info {

namespace {
constexpr const char* KEY_INFO = "i";
constexpr int32_t HERO_UNIT_TYPE = 0;
constexpr int32_t HERO_UNIT_INDEX = 9999;
}  // namespace

equipment_set_info::equipment_set_info(int32_t in_index)
    : index_(in_index), info_(std::make_unique<obj::unit::info::hero_equipment_info>()) {}

// Defined here because the header only forward-declares the part holder, and unique_ptr needs the
// complete type to delete it.
equipment_set_info::~equipment_set_info() = default;

nlohmann::json equipment_set_info::save() const { return nlohmann::json{{KEY_INFO, info_->save()}}; }

bool equipment_set_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // Emptied before "i" is looked up, so an object without a usable "i" gives an empty loadout and
  // still returns true, instead of keeping the old parts.
  info_->reset();
  const auto it = in_obj->find(KEY_INFO);
  if (it != in_obj->end() && it->is_object()) info_->load(&*it);
  return true;
}

void equipment_set_info::reset() { info_->reset(); }

int32_t equipment_set_info::equip_equipment(int32_t in_part, int32_t in_inventory_index, int32_t in_set_index,
                                            int32_t in_dungeon_index) {
  // The check comes before the write, so a refusal leaves the worn parts as they were. The heroine
  // is named by a fixed unit type and index, and her current level is read at each call.
  const int32_t result = equipment_manager::getInstance().is_enable_equip(
      HERO_UNIT_TYPE, HERO_UNIT_INDEX, obj::hero::logic::hero_manager::getInstance().level(), in_inventory_index, true,
      in_set_index, in_dungeon_index, in_part);
  if (result != static_cast<int32_t>(equipment_enum::EQUIP_RESULT_OK)) return result;
  if (!info_->equip(in_part, in_inventory_index)) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
  return equipment_enum::EQUIP_RESULT_OK;
}

bool equipment_set_info::unequip_equipment(int32_t in_part) { return info_->unequip(in_part); }

int32_t equipment_set_info::get_equipped_equipment_part(int32_t in_inventory_index) const {
  return info_->get_part(in_inventory_index);
}

int32_t equipment_set_info::get_inventory_index(int32_t in_part) const { return info_->get_inventory_index(in_part); }

int32_t equipment_set_info::get_equipment_base_index(int32_t in_part) const {
  return info_->get_equipment_base_index(in_part);
}

bool equipment_set_info::is_equipped_equipment(int32_t in_inventory_index) const {
  return info_->is_equipped(in_inventory_index);
}

bool equipment_set_info::check_exception(bool in_is_pvp) { return info_->check_exception(in_is_pvp); }

bool equipment_set_info::clone(const obj::unit::info::hero_equipment_info* in_source) {
  // The loadout's own index goes along with the source, so the holder knows which loadout it is
  // filling.
  return info_->clone(in_source, index_);
}

bool equipment_set_info::is_empty() const { return info_->is_empty(); }

}  // namespace vesk::contents::equipment::logic::set_info

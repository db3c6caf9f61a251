/*
 * Maps equipment parts to inventory indices in a slot store, with -1 for an empty slot. The
 * derived init() creates the store through the base and then adds its parts; until then, reads
 * give -1 or nothing and writes return false. equip() checks one item as it goes in, while
 * check_exception() goes over what is already worn and asks the derived class whether it still
 * fits. Only equip() and unequip() mark the PvP information as changed; load(), reset(), clone()
 * and check_exception() write the slots without doing so.
 */
#include "obj/unit/info/unit_equipment_info.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/data/data_struct.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/util/util.h"

namespace vesk::obj::unit::info {

namespace {
// The slot holders read the player's own items.
constexpr int TEAM_MY = 1;

// One slot's inventory index, kept in the slot store.
struct slot_value : common_lib::data::data_object {
  explicit slot_value(int in_v) : value(in_v) {}
  int value;
};

void mark_pvp_changed() { logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(true); }

// A property name that reads as a non-negative whole number, else -1.
int part_of_key(const std::string& in_key) {
  // Nine digits at most, so the largest key, 999999999, still fits a 32-bit int and std::stoi
  // cannot throw for range.
  if (in_key.empty() || in_key.size() > 9) return -1;
  for (char c : in_key) {
    if (c < '0' || c > '9') return -1;
  }
  return std::stoi(in_key);
}
}  // namespace

// Part and type numbers differ from part 2 on: part 2 takes type 3, and parts 3 and 4 both take
// type 2.
int unit_equipment_info::part_type(int in_part) {
  constexpr int TYPE_WEAPON = 0, TYPE_SHIELD = 1, TYPE_RING = 2, TYPE_ARMOR = 3;
  switch (in_part) {
    case 0:
      return TYPE_WEAPON;
    case 1:
      return TYPE_SHIELD;
    case 2:
      return TYPE_ARMOR;
    case 3:
    case 4:
      return TYPE_RING;
    default:
      return -1;
  }
}

bool unit_equipment_info::is_enable_in_pvp(int in_equipment_index) {
  return in_equipment_index != INDEX_RING_REVIVAL && in_equipment_index != INDEX_RING_LIVE_WATER;
}

unit_equipment_info::unit_equipment_info() = default;
// Defined here, where data_struct is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
unit_equipment_info::~unit_equipment_info() = default;

void unit_equipment_info::init() {
  // An existing store is kept, so a repeated init() does not throw away worn items.
  if (!slots_) slots_ = std::make_unique<common_lib::data::data_struct>();
}

bool unit_equipment_info::add_item(int in_part) {
  if (in_part < 0 || !slots_) return false;
  return slots_->add(in_part, std::make_shared<slot_value>(-1));
}

bool unit_equipment_info::set_slot(int in_part, int in_inventory_index) {
  auto slot = slots_ ? slots_->get<slot_value>(in_part) : nullptr;
  if (!slot) return false;
  slot->value = in_inventory_index;
  return true;
}

nlohmann::json unit_equipment_info::save() const {
  nlohmann::json out = nlohmann::json::object();
  for (int part : index_vec()) out[std::to_string(part)] = get_inventory_index(part);
  return out;
}

bool unit_equipment_info::load(const nlohmann::json* in_record) {
  if (!in_record || !slots_) return false;
  // Emptied first, so a part the record does not name ends up at -1. A record that is not an
  // object therefore leaves all slots empty and still counts as loaded.
  reset();
  if (!in_record->is_object()) return true;
  for (auto it = in_record->begin(); it != in_record->end(); ++it) {
    const int part = part_of_key(it.key());
    if (part < 0) continue;
    const int value = logic::util::util::get_int_value(*in_record, it.key(), -1);
    // A part the derived init() did not open gets its slot here, so a record can widen the set of
    // parts.
    if (!slots_->get<slot_value>(part)) add_item(part);
    set_slot(part, value);
  }
  return true;
}

bool unit_equipment_info::reset() {
  if (!slots_ || slots_->size() == 0) return false;
  for (int part : slots_->index_vec()) set_slot(part, -1);
  return true;
}

bool unit_equipment_info::equip(int in_part, int in_inventory_index) {
  auto slot = slots_ ? slots_->get<slot_value>(in_part) : nullptr;
  if (!slot) return false;
  const int type = part_type(in_part);
  if (type == -1) return false;
  // Only the base type is compared with the part here; the unit type is judged in
  // check_exception().
  const auto item = logic::services::equipment().get_owned_item(in_inventory_index, TEAM_MY);
  if (!item || !item->base_type) return false;
  // An item whose type does not fit the part is refused and the slot keeps what it
  // held (emptying it and answering true would report a failed equip as done).
  if (*item->base_type != type) return false;
  // Tested before the mark below, so putting on the same item again does not flag a PvP change.
  if (slot->value == in_inventory_index) return false;
  mark_pvp_changed();
  slot->value = in_inventory_index;
  return true;
}

bool unit_equipment_info::unequip(int in_part) {
  // Marked before the slot is looked up, so the flag is set even when the part has no slot and the
  // call returns false.
  mark_pvp_changed();
  return set_slot(in_part, -1);
}

int unit_equipment_info::get_inventory_index(int in_part) const {
  if (in_part < 0 || !slots_) return -1;
  auto slot = slots_->get<slot_value>(in_part);
  return slot ? slot->value : -1;
}

int unit_equipment_info::get_equipment_base_index(int in_part) const {
  const int index = get_inventory_index(in_part);
  if (index < 0) return -1;
  const auto item = logic::services::equipment().get_owned_item(index, TEAM_MY);
  return item ? item->base_index : -1;
}

// A negative index is refused first; otherwise -1 would match an empty slot and is_equipped()
// would answer true for it.
int unit_equipment_info::get_part(int in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  for (int part : index_vec()) {
    if (get_inventory_index(part) == in_inventory_index) return part;
  }
  return -1;
}

bool unit_equipment_info::is_equipped(int in_inventory_index) const { return get_part(in_inventory_index) >= 0; }

bool unit_equipment_info::check_exception(bool in_is_pvp) {
  bool changed = false;
  int first_ring_base_index = -1;
  for (int part : index_vec()) {
    const int index = get_inventory_index(part);
    if (index < 0) continue;
    const auto item = logic::services::equipment().get_owned_item(index, TEAM_MY);
    // An item no longer owned, or one lacking either type, is taken off just like one that does
    // not fit.
    bool keep = item && item->base_type && item->equipment_unit_type && is_enable_part(*item->base_type, part) &&
                is_enable_unit_type(*item->equipment_unit_type);
    if (keep && in_is_pvp && !is_enable_in_pvp(item->equipment_index)) keep = false;
    // Outside PvP this ring is taken off whichever part holds it; in PvP one may stay.
    if (keep && !in_is_pvp && item->base_index == BASE_INDEX_RING_SNIPER) keep = false;
    if (keep && part == 3) first_ring_base_index = item->base_index;
    // With base index 149 in both ring parts, part 3 keeps its ring and part 4 is emptied. This
    // relies on index_vec() giving part 3 before part 4.
    if (keep && part == 4 && in_is_pvp && item->base_index == BASE_INDEX_RING_SNIPER &&
        first_ring_base_index == BASE_INDEX_RING_SNIPER) {
      keep = false;
    }
    if (!keep) {
      set_slot(part, -1);
      changed = true;
    }
  }
  return changed;
}

bool unit_equipment_info::clone(const unit_equipment_info* in_source, int in_loadout_index) {
  if (!in_source || !slots_ || slots_->size() == 0) return false;
  for (int part : index_vec()) {
    int index = in_source->get_inventory_index(part);
    // An item already worn for that loadout is copied as an empty slot. Parts come from this
    // holder, so a part found only in the source is skipped, and one the source lacks becomes -1.
    if (index >= 0 && logic::services::equipment().is_equipped(index, false, false, in_loadout_index)) index = -1;
    set_slot(part, index);
  }
  return true;
}

std::vector<int> unit_equipment_info::index_vec() const { return slots_ ? slots_->index_vec() : std::vector<int>{}; }

bool unit_equipment_info::is_empty() const {
  for (int part : index_vec()) {
    if (get_inventory_index(part) != -1) return false;
  }
  return true;
}

}  // namespace vesk::obj::unit::info

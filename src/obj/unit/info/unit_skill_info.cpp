/*
 * Maps skill slots to skill indices, with -1 for an empty slot. The constructor opens the fixed
 * slots; load() may add more, and no method removes a slot, so emptying one only writes -1. Skills
 * are checked against the skill service in equip() and again in check_exception(), while load()
 * and clone() take them over unchecked, so a check after either is what drops unlearned skills.
 */
#include "obj/unit/info/unit_skill_info.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"

namespace vesk::obj::unit::info {

namespace {
using ::vesk::logic::services::registry;
}

unit_skill_info::unit_skill_info() {
  for (int i = 0; i < SLOT_COUNT; ++i) slots_[i] = -1;
}

nlohmann::json unit_skill_info::save() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [slot, skill] : slots_) out[std::to_string(slot)] = skill;
  return out;
}

bool unit_skill_info::load(const nlohmann::json* in_record) {
  if (!in_record || !in_record->is_object()) return false;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_record);
  // Works on a copy with the same slots, all emptied, and swaps it in at the end; a bad entry
  // midway leaves the current slots untouched.
  std::map<int, int> slots = slots_;
  for (auto& [slot, skill] : slots) skill = -1;
  // A null slot stays empty.
  if (!r.for_each_indexed("skill slot", [&](int32_t in_slot, const nlohmann::json& in_skill) {
        int32_t skill = -1;
        if (!r.read_int(in_skill, -1, reader_t::I32_MAX, skill)) return false;
        // Indexing the map creates the slot when the record names one that is not there yet.
        slots[in_slot] = skill;
        return true;
      }))
    return false;
  slots_ = std::move(slots);
  return true;
}

bool unit_skill_info::reset() {
  for (auto& [slot, skill] : slots_) skill = -1;
  return true;
}

bool unit_skill_info::equip(int in_slot, int in_skill_index) {
  if (in_skill_index < 0) return false;
  auto it = slots_.find(in_slot);
  if (it == slots_.end() || it->second == in_skill_index) return false;
  if (!::vesk::logic::services::skills().is_skill_learned(in_skill_index)) return false;
  // Marked only after all checks have passed, so a refused or repeated skill does not flag a PvP
  // change.
  logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(true);
  it->second = in_skill_index;
  return true;
}

bool unit_skill_info::unequip(int in_slot) {
  logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(true);
  auto it = slots_.find(in_slot);
  if (it == slots_.end()) return false;
  it->second = -1;
  return true;
}

int unit_skill_info::get_skill_index(int in_slot) const {
  auto it = slots_.find(in_slot);
  return it == slots_.end() ? -1 : it->second;
}

int unit_skill_info::get_slot_index(int in_skill_index) const {
  // Without this, -1 would match the first empty slot.
  if (in_skill_index < 0) return -1;
  // The map is ordered, so a skill held twice gives its lowest slot.
  for (const auto& [slot, skill] : slots_)
    if (skill == in_skill_index) return slot;
  return -1;
}

bool unit_skill_info::clone(const unit_skill_info* in_source) {
  if (!in_source) return false;
  // Fills this set's own slots only; a slot the source lacks becomes -1.
  for (auto& [slot, skill] : slots_) skill = in_source->get_skill_index(slot);
  return true;
}

bool unit_skill_info::check_exception(bool in_is_pvp) {
  auto& skills = ::vesk::logic::services::skills();
  bool removed = false;
  for (auto& [slot, skill] : slots_) {
    if (skill < 0) continue;
    bool drop = !skills.is_skill_learned(skill);
    if (!drop && in_is_pvp) {
      std::optional<int> use_type = skills.get_use_type(skill);
      drop = !use_type || *use_type == 0;
    }
    // unequip() stands on the left so that it still runs once something was removed; the other way
    // round, the second bad skill would stay. It only rewrites the value, so the loop over the map
    // stays valid.
    if (drop) removed = unequip(slot) || removed;
  }
  return removed;
}

bool unit_skill_info::is_empty() const {
  for (const auto& [slot, skill] : slots_)
    if (skill != -1) return false;
  return true;
}

}  // namespace vesk::obj::unit::info

#pragma once
// One skill set: which learned skill sits in each of the heroine's four slots, with
// the checks every equip passes (PvP set, the shield/clocking dual rule).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"
#include "obj/unit/info/unit_skill_info.h"

namespace vesk::contents::skill::logic::set_info {

class skill_set_info : public common_lib::data::data_object {
 public:
  explicit skill_set_info(int32_t in_index) : index_(in_index) {}

  // {"s_i": {slot: skill index or -1}}
  nlohmann::json save() const;
  bool load(const nlohmann::json* in_record);
  bool reset() { return info_.reset(); }
  bool unequip_skill_using_slot(int32_t in_slot);
  bool unequip_skill_using_skill_index(int32_t in_skill_index);
  bool equip_skill(int32_t in_slot, int32_t in_skill_index);
  int32_t get_skill_index(int32_t in_slot) const { return info_.get_skill_index(in_slot); }
  int32_t get_skill_slot_index(int32_t in_skill_index) const { return info_.get_slot_index(in_skill_index); }
  bool is_equipped_skill(int32_t in_skill_index) const { return get_skill_slot_index(in_skill_index) >= 0; }
  bool clone(const obj::unit::info::unit_skill_info* in_slots) { return info_.clone(in_slots); }
  // Empties slots of skills no longer learned (and, in the PvP set, of unknown or
  // active skills); true when anything changed.
  bool check_exception();
  bool is_empty() const { return info_.is_empty(); }

  int32_t index() const { return index_; }
  const obj::unit::info::unit_skill_info& info() const { return info_; }

 private:
  int32_t index_;
  obj::unit::info::unit_skill_info info_;
};

}  // namespace vesk::contents::skill::logic::set_info

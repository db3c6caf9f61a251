#pragma once
// The skills placed in the slots of one skill set (0 and 1 normal, 2 monster skill,
// 3 passive), saved as {"0": index, ...} with -1 for an empty slot. Owned by its skill
// set; it only holds and checks values, the skill-set rules live with the skill service.
#include <map>
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::unit::info {

class unit_skill_info {
 public:
  static constexpr int SLOT_COUNT = 4;

  unit_skill_info();

  nlohmann::json save() const;
  // Empties every slot, then sets slot int(key) = value for each key, making new slots.
  bool load(const nlohmann::json* in_record);
  bool reset();
  bool equip(int in_slot, int in_skill_index);
  // Marks the PvP information as changed even when the slot does not exist.
  bool unequip(int in_slot);
  int get_skill_index(int in_slot) const;
  int get_slot_index(int in_skill_index) const;
  bool clone(const unit_skill_info* in_source);
  // Removes skills no longer learned, and on the PvP set skills without a record or
  // active ones; true when anything was removed.
  bool check_exception(bool in_is_pvp);
  bool is_empty() const;

 private:
  std::map<int, int> slots_;
};

}  // namespace vesk::obj::unit::info

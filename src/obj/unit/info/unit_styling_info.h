#pragma once
// The costume the heroine wears, saved as {"e_i": index} (-1 none). Owned by the
// heroine's record; the costume screen checks ownership and saves after a change.
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::unit::info {

class unit_styling_info {
 public:
  nlohmann::json save() const;
  bool load(const nlohmann::json* in_record);
  bool equip(int in_index);
  bool unequip() {
    equip_index_ = -1;
    return true;
  }
  bool reset() { return unequip(); }
  int equip_index() const { return equip_index_; }

 private:
  int equip_index_ = -1;
};

}  // namespace vesk::obj::unit::info

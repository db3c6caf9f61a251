#pragma once
// Loader of the item-set table "equipment_set", records kept by position; finds the set
// of a base and the sets a worn loadout matches. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/data/local_data_abstract.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"

namespace vesk::contents::equipment::logic::set_data {

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();
  // None for a negative index or one the table does not hold.
  std::shared_ptr<equipment_set_data> get_data_using_index(int32_t in_index) const;
  // The first set listing the base among the members of the base's own type; none for a
  // negative base, one without a base record or in no set.
  std::shared_ptr<equipment_set_data> get_data_using_equipment_base_index(int32_t in_base_index) const;
  // The sets, in table order, of which two or more of the five worn bases are members
  // and that grant an ability at one of the counts 2 up to that number; none for an
  // empty table.
  std::optional<std::vector<equipment_set_equip_data>> find_equip_set(int32_t in_weapon, int32_t in_shield,
                                                                      int32_t in_ring, int32_t in_ring2,
                                                                      int32_t in_armor) const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::equipment::logic::set_data

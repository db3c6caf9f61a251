#pragma once
// The map between the sniper rings (equipment records 209-263, type 1) and the pet each
// one is bound to (type 2). Filled once, on first use.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter {

class converter_equipment_sniper_pet_manager : public converter_abstract {
 public:
  static converter_equipment_sniper_pet_manager& getInstance();
  // -1 for a record bound to no pet.
  int get_pet_index(int in_equipment_index) const { return get_type2(in_equipment_index); }
  // -1 for a pet without a sniper ring.
  int get_equipment_index(int in_pet_index) const { return get_type1(in_pet_index); }

 protected:
  void init() override;

 private:
  converter_equipment_sniper_pet_manager() { init(); }
};

}  // namespace vesk::logic::converter

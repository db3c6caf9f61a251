#pragma once
// Pet index <-> the ability that cuts all damage from that pet's attacks (one to one).
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::ability {

class converter_pet_ability_sniper_manager : public converter_abstract {
 public:
  static converter_pet_ability_sniper_manager& getInstance();
  int get_ability_index(int in_pet_index) const { return get_type2(in_pet_index); }
  int get_pet_index(int in_ability_index) const { return get_type1(in_ability_index); }

 protected:
  void init() override;

 private:
  converter_pet_ability_sniper_manager() { init(); }
};

}  // namespace vesk::logic::converter::ability

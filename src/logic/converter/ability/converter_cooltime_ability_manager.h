#pragma once
// Cooltime type of the unit cooldown set <-> the ability whose own cooldown it times
// (one to one). An ability without a pair gets no cooldown of its own.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::ability {

class converter_cooltime_ability_manager : public converter_abstract {
 public:
  static converter_cooltime_ability_manager& getInstance();
  // -1 for an ability without a paired cooltime type.
  int get_cooltime_type(int in_ability_index) const { return get_type1(in_ability_index); }
  // -1 for a cooltime type that times no ability.
  int get_ability_type(int in_cooltime_type) const { return get_type2(in_cooltime_type); }

 protected:
  void init() override;

 private:
  converter_cooltime_ability_manager() { init(); }
};

}  // namespace vesk::logic::converter::ability

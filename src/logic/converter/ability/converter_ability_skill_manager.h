#pragma once
// Ability id -> the skill that the ability casts. Several abilities may cast one skill;
// there is no lookup from skill to ability.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::ability {

class converter_ability_skill_manager : public converter_abstract {
 public:
  static converter_ability_skill_manager& getInstance();
  // -1 for an ability that casts no skill.
  int get_skill_index(int in_ability_index) const { return get_type2(in_ability_index); }

 protected:
  void init() override;

 private:
  converter_ability_skill_manager() { init(); }
};

}  // namespace vesk::logic::converter::ability

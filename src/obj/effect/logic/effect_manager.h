#pragma once
// Chooses the hit effect shown on a hurt (or dodging) unit from the hit's damage type,
// the skill behind it and the unit's default effect; the rule itself sits with the unit
// core's hurt rules, which show the effect. Process-wide, stateless.
#include <cstdint>

namespace vesk::obj::effect::logic {

class effect_manager {
 public:
  static effect_manager& getInstance();

  // Skill damage types look up the skill (the default hit otherwise); every other type
  // looks up the damage type (the unit's default otherwise).
  int32_t get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index, int32_t in_default_type) const;

 private:
  effect_manager() = default;
};

}  // namespace vesk::obj::effect::logic

#pragma once
// The skill rules units call outside their own skill use. Provided by the skills
// package. The base answers as if the provider had nothing to do.
// TODO: the skills package installs its real service in the registry once it is built.

namespace vesk::obj::unit {
class unit;
}

namespace vesk::logic::services {

class skill_service {
 public:
  virtual ~skill_service() = default;

  // The berserker buff on a live unit in an action-enabled state, with that
  // probability and duration (s); false when it did not start.
  virtual bool berserker_mode_start(::vesk::obj::unit::unit& in_unit, double in_prob, double in_duration) {
    (void)in_unit, (void)in_prob, (void)in_duration;
    return false;
  }
  // Ends a berserker buff of the unit (in_skill_index -1: whichever started it).
  virtual bool berserker_mode_end(::vesk::obj::unit::unit& in_unit, int in_skill_index) {
    (void)in_unit, (void)in_skill_index;
    return false;
  }
  // The after-revival invincibility (ability 78) when the unit holds it.
  virtual bool invincible_after_revival(::vesk::obj::unit::unit& in_unit) {
    (void)in_unit;
    return false;
  }
};

}  // namespace vesk::logic::services

#pragma once
// What a shot's on-hit skill does to the one unit it hit: the skill objects resolve the
// skill's effect on it (damage, buffs, reflection). The skill-object package joins its
// share from the start-up list's wiring phase (registry::join); while none joined,
// null_on_hit_skill answers: an on-hit skill does nothing. The share is wiring and stays
// for the process.
#include <memory>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::logic::battle {

class on_hit_skill {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using effect_ptr = std::shared_ptr<const obj::unit::skill_record::skill_effect_data>;

  virtual ~on_hit_skill() = default;
  // Runs the skill on the target; false when nothing ran it.
  virtual bool run(int in_skill_index, effect_ptr in_effect, const unit_ptr& in_from, const unit_ptr& in_target) = 0;
};

class null_on_hit_skill : public on_hit_skill {
 public:
  bool run(int, effect_ptr, const unit_ptr&, const unit_ptr&) override { return false; }
};

}  // namespace vesk::logic::battle

VESK_WIRING_SLOT(vesk::logic::battle, on_hit_skill, joined_on_hit_skill, "obj/skill_obj/skill_obj_installer.cpp")

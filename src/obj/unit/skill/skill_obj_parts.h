#pragma once
// What the unit core asks of the skill objects, from the share the skill-object kind joins
// from the start-up list's wiring phase (registry::join): sending a skill's object, the
// skill's use notice, a caster's values for its normal skill, and the skill rules a hit or
// a timer reads. While none joined, null_skill_obj_parts answers as the absent kind would.
// The share is wiring and stays for the process.
#include <memory>
#include <vector>

#include "logic/services/service_slot.h"
#include "obj/unit/skill_record/skill_effect_data.h"

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::skill {

class skill_obj_parts {
 public:
  using unit_ptr = std::shared_ptr<unit>;
  using effect_ptr = std::shared_ptr<const skill_record::skill_effect_data>;

  virtual ~skill_obj_parts() = default;
  // Sends the skill's object from the caster to the targets; false when nothing was sent.
  virtual bool make_skill(int in_skill_index, const unit_ptr& in_from, const std::vector<unit_ptr>& in_targets,
                          bool in_need_notice, effect_ptr in_effect, int in_target_type, int in_layer_type) = 0;
  virtual bool show_skill_use_notice(const unit_ptr& in_unit, int in_skill_index) = 0;
  // The caster's values for a skill record cast as its normal skill.
  virtual std::unique_ptr<skill_record::skill_effect_data> make_skill_effect_data_normal(
      unit* in_unit, const skill_record::skill_data* in_data, bool in_is_enable_knock_back) = 0;
  // The add ratio of a skill hit before the cap (ratio - 1 plus the caster's bonuses).
  virtual double get_attack_skill_ratio(const unit* in_from, const unit* in_target, double in_ratio) = 0;
  // A skill's duration with what the caster's abilities add.
  virtual double get_duration(int in_skill_index, const ::vesk::logic::ability::ability_container* in_abilities,
                              double in_default, int in_team) = 0;
};

// The absent skill-object kind's answers: nothing sent, no values, the plain add ratio and
// the default duration.
class null_skill_obj_parts : public skill_obj_parts {
 public:
  bool make_skill(int, const unit_ptr&, const std::vector<unit_ptr>&, bool, effect_ptr, int, int) override {
    return false;
  }
  bool show_skill_use_notice(const unit_ptr&, int) override { return false; }
  std::unique_ptr<skill_record::skill_effect_data> make_skill_effect_data_normal(unit*, const skill_record::skill_data*,
                                                                                 bool) override {
    return nullptr;
  }
  double get_attack_skill_ratio(const unit*, const unit*, double in_ratio) override { return in_ratio - 1; }
  double get_duration(int, const ::vesk::logic::ability::ability_container*, double in_default, int) override {
    return in_default;
  }
};

}  // namespace vesk::obj::unit::skill

VESK_WIRING_SLOT(vesk::obj::unit::skill, skill_obj_parts, joined_skill_obj_parts,
                 "obj/skill_obj/skill_obj_installer.cpp")

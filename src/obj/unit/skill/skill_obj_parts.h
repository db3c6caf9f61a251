#pragma once
// What the unit core asks of the skill objects, from the share the skill-object kind joins
// when the program starts (join): sending a skill's object, the skill's use notice, a
// caster's values for its normal skill, and the skill rules a hit or a timer reads. While
// no share joined, the answers are those of an absent kind: nothing sent, no values, the
// plain add ratio and the default duration. The share is wiring and stays for the process.
#include <memory>
#include <vector>

#include "obj/unit/skill_record/skill_effect_data.h"
#include "platform/core/joined_share.h"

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

class skill_obj_parts : public ::vesk::platform::joined_share<skill_obj_parts> {
 public:
  using unit_ptr = std::shared_ptr<unit>;
  using effect_ptr = std::shared_ptr<const skill_record::skill_effect_data>;

  // The skill-object kind's share; each answer here is the absent kind's.
  class part {
   public:
    virtual ~part() = default;
    // Sends the skill's object from the caster to the targets; false when nothing was sent.
    virtual bool make_skill(int, const unit_ptr&, const std::vector<unit_ptr>&, bool, effect_ptr, int, int) {
      return false;
    }
    virtual bool show_skill_use_notice(const unit_ptr&, int) { return false; }
    // The caster's values for a skill record cast as its normal skill.
    virtual std::unique_ptr<skill_record::skill_effect_data> make_skill_effect_data_normal(
        unit*, const skill_record::skill_data*, bool) {
      return nullptr;
    }
    // The add ratio of a skill hit before the cap (ratio - 1 plus the caster's bonuses).
    virtual double get_attack_skill_ratio(const unit*, const unit*, double in_ratio) { return in_ratio - 1; }
    // A skill's duration with what the caster's abilities add.
    virtual double get_duration(int, const ::vesk::logic::ability::ability_container*, double in_default, int) {
      return in_default;
    }
  };
};

}  // namespace vesk::obj::unit::skill

#pragma once
// What a shot's on-hit skill does to the one unit it hit: the skill objects resolve the
// skill's effect on it (damage, buffs, reflection). The skill-object package joins its
// runner when the program starts (join); without one an on-hit skill does nothing. The
// runner is wiring and stays for the process.
#include <functional>
#include <memory>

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
  using runner =
      std::function<void(int in_skill_index, effect_ptr in_effect, const unit_ptr& in_from, const unit_ptr& in_target)>;

  static void join(runner in_runner);
  // Runs the skill on the target; false when no runner joined.
  static bool run(int in_skill_index, effect_ptr in_effect, const unit_ptr& in_from, const unit_ptr& in_target);
};

}  // namespace vesk::logic::battle

#pragma once
// The one way a battle unit casts a skill: makes the unit-skill object of a skill
// index, lets the caster's abilities change the index or target type of its own
// skill, searches the targets, refuses a cast without targets (the caster then tries
// again 2 s later), sends bullet-delivered skills through the caster's normal attack,
// and counts the uses of the caster's own skill. Process-wide, stateless.
#include <memory>
#include <vector>

namespace vesk::obj::unit::skill_record {
class skill_effect_data;
class skill_data;
}  // namespace vesk::obj::unit::skill_record
namespace vesk::obj::unit {
class unit;
namespace skill {
class unit_skill_abstract;
}
}  // namespace vesk::obj::unit

namespace vesk::obj::unit::util {

class util_skill {
 public:
  using unit_ptr = std::shared_ptr<unit>;
  using unit_vec = std::vector<unit_ptr>;
  using effect_ptr = std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data>;
  using skill_record = ::vesk::obj::unit::skill_record::skill_data;

  static util_skill& getInstance();

  // None for a missing caster or a negative index; the caller drops it after one call.
  std::unique_ptr<skill::unit_skill_abstract> make_unit_skill(unit* in_unit, int in_skill_index) const;
  // Whether a cast would find a target now, with the target type as given.
  bool has_target(int in_skill_index, unit* in_unit, int in_target_type) const;
  bool use_skill(unit* in_unit, int in_skill_index, effect_ptr in_effect, int in_target_type, int in_layer_type,
                 bool in_is_ability) const;
  bool use_skill_using_data(unit* in_unit, const skill_record* in_data, effect_ptr in_effect, int in_target_type,
                            int in_layer_type, bool in_is_ability) const;
  bool use_skill_using_target(unit* in_unit, int in_skill_index, const unit_vec& in_targets, bool in_need_notice,
                              effect_ptr in_effect, int in_target_type, bool in_is_force, int in_layer_type,
                              bool in_is_ability) const;
  bool use_skill_using_target_with_data(unit* in_unit, const skill_record* in_data, const unit_vec& in_targets,
                                        bool in_need_notice, effect_ptr in_effect, int in_target_type, bool in_is_force,
                                        int in_layer_type, bool in_is_ability) const;
  // Raises "stage_pass" one frame later.
  bool stage_pass() const;

 private:
  util_skill() = default;
  int target_type_of_cast(unit& in_unit, const skill_record& in_data, int in_target_type, bool in_is_ability) const;
};

}  // namespace vesk::obj::unit::util

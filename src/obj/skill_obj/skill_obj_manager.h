#pragma once
// Where a skill a unit has decided to use becomes an effect on the field. make_skill
// packs a launch record and announces it ("event_make_skill", payload skill_obj_ptr,
// sent on this manager; the battle stage's controller hands it to the stage's skill
// object list). do_effect / do_effect_each resolve a record on its targets: attack
// skills through the damage service with a capped add ratio, every other skill as a
// buff, the k-th target of a list k frames later (real time). Also builds the hit
// values of a skill from a caster's skill level and abilities. Process-wide, stateless.
#include <cstdint>
#include <memory>
#include <vector>

#include "obj/skill_obj/skill_obj_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}

namespace vesk::obj::skill_obj {

class skill_obj_manager : public platform::event_dispatcher {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;
  using effect_data = ::vesk::obj::unit::skill_record::skill_effect_data;
  static constexpr const char* EVENT_MAKE_SKILL = "event_make_skill";
  static constexpr double ADD_RATIO_MAX = 10;
  static constexpr int32_t KNOCK_BACK_DISTANCE = 50;

  static skill_obj_manager& getInstance();

  // False, and nothing sent, for a negative skill index. Otherwise sends the record
  // (synchronously: the stage has made the object before this returns).
  bool make_skill(int32_t in_skill_index, const unit_ptr& in_from,
                  std::shared_ptr<skill_obj_data::target_list> in_targets, bool in_need_notice,
                  skill_obj_data::effect_ptr in_skill_effect_data, int32_t in_target_type, int32_t in_layer_type);
  bool make_skill(int32_t in_skill_index, const unit_ptr& in_from, const std::vector<unit_ptr>& in_targets,
                  bool in_need_notice, skill_obj_data::effect_ptr in_skill_effect_data, int32_t in_target_type,
                  int32_t in_layer_type);
  bool show_skill_use_notice(const unit_ptr& in_unit, int32_t in_skill_index);

  bool do_effect(const skill_obj_ptr& in_data, bool in_is_enable_reflect);
  bool do_effect_each(const skill_obj_ptr& in_data, const unit_ptr& in_target, bool in_is_enable_reflect);

  std::unique_ptr<effect_data> make_skill_effect_data_normal(unit::unit* in_unit,
                                                             const ::vesk::obj::unit::skill_record::skill_data* in_data,
                                                             bool in_is_enable_knock_back) const;
  // The add ratio of a skill hit before the cap: ratio - 1 plus the caster's bonuses
  // against the target's monster kind.
  double get_attack_skill_ratio(const unit::unit* in_from, const unit::unit* in_target, double in_ratio) const;
  double get_duration(int32_t in_skill_index, const logic::ability::ability_container* in_abilities, double in_default,
                      int32_t in_team) const;
  double get_prob(int32_t in_skill_index, const logic::ability::ability_container* in_abilities,
                  double in_default) const;
  double get_ratio(int32_t in_skill_index, const logic::ability::ability_container* in_abilities, double in_default,
                   int32_t in_action_type, int32_t in_buff_index) const;
  int32_t get_buff_index(int32_t in_skill_index, const logic::ability::ability_container* in_abilities,
                         int32_t in_default) const;

 private:
  skill_obj_manager() = default;
  // The record's own values, or new ones built from the caster; none when neither.
  std::shared_ptr<const effect_data> effect_of(const skill_obj_data& in_data) const;
  // One attack hit; false when refused (same unit, or values of no skill).
  bool attack_hit(unit::unit* in_target, unit::unit* in_from, const effect_data& in_effect,
                  bool in_is_enable_reflect) const;
};

}  // namespace vesk::obj::skill_obj

// The skill objects' provider of their rules the battle needs (skill_obj_service), joined
// to the start-up list, and their share of what the unit core asks of them (skill_obj_parts),
// joined when the program starts.
#include <memory>
#include <utility>
#include <vector>

#include "logic/battle/on_hit_skill.h"
#include "logic/services/registry.h"
#include "logic/services/skill_obj_service.h"
#include "logic/services/start_up.h"
#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/unit.h"

namespace vesk::obj::skill_obj {

namespace {

// Lets battle code reach the manager's probability rule through the service interface, without
// including the manager. It has no state of its own; each call fetches the singleton.
struct skill_objs : ::vesk::logic::services::skill_obj_service {
  double get_prob(int in_skill_index, const ::vesk::logic::ability::ability_container* in_ability,
                  double in_base_prob) override {
    return skill_obj_manager::getInstance().get_prob(in_skill_index, in_ability, in_base_prob);
  }
};

using unit_ptr = ::vesk::obj::unit::skill::skill_obj_parts::unit_ptr;
using effect_ptr = ::vesk::obj::unit::skill::skill_obj_parts::effect_ptr;

// Gives the unit code its way into the skill objects: casting, notices, hit values, ratios and
// durations. Each method hands its arguments to the manager unchanged and returns its answer, so
// rules and checks belong there and not in this adapter.
struct unit_skill_objs : ::vesk::obj::unit::skill::skill_obj_parts {
  bool make_skill(int in_skill_index, const unit_ptr& in_from, const std::vector<unit_ptr>& in_targets,
                  bool in_need_notice, effect_ptr in_effect, int in_target_type, int in_layer_type) override {
    // in_effect came by value, so moving it passes its share on without another reference count
    // change.
    return skill_obj_manager::getInstance().make_skill(in_skill_index, in_from, in_targets, in_need_notice,
                                                       std::move(in_effect), in_target_type, in_layer_type);
  }
  bool show_skill_use_notice(const unit_ptr& in_unit, int in_skill_index) override {
    return skill_obj_manager::getInstance().show_skill_use_notice(in_unit, in_skill_index);
  }
  // The result is a unique_ptr: the caller owns the values outright and can still change them
  // before sharing them as the const effect data a launch record takes.
  std::unique_ptr<::vesk::obj::unit::skill_record::skill_effect_data> make_skill_effect_data_normal(
      ::vesk::obj::unit::unit* in_unit, const ::vesk::obj::unit::skill_record::skill_data* in_data,
      bool in_is_enable_knock_back) override {
    return skill_obj_manager::getInstance().make_skill_effect_data_normal(in_unit, in_data, in_is_enable_knock_back);
  }
  double get_attack_skill_ratio(const ::vesk::obj::unit::unit* in_from, const ::vesk::obj::unit::unit* in_target,
                                double in_ratio) override {
    return skill_obj_manager::getInstance().get_attack_skill_ratio(in_from, in_target, in_ratio);
  }
  double get_duration(int in_skill_index, const ::vesk::logic::ability::ability_container* in_abilities,
                      double in_default, int in_team) override {
    return skill_obj_manager::getInstance().get_duration(in_skill_index, in_abilities, in_default, in_team);
  }
};

// A shot's on-hit skill reaches its one target, reflection allowed.
struct on_hit_skills : ::vesk::logic::battle::on_hit_skill {
  // Skips the show: no skill object is made here, and the record goes straight to the per-target
  // effect. The answer is always true and says that the effect was asked for, not that it did
  // anything.
  bool run(int in_skill_index, effect_ptr in_effect, const unit_ptr& in_from, const unit_ptr& in_target) override {
    constexpr int TARGET_TYPE_ONE = 2;
    // Count and value: a list of exactly one weak entry. The record does not keep the target
    // alive; the caller's pointer does that during the call.
    auto targets = std::make_shared<skill_obj_data::target_list>(1, in_target);
    auto record = std::make_shared<const skill_obj_data>(in_skill_index, std::move(in_effect), in_from,
                                                         std::move(targets), TARGET_TYPE_ONE, 0);
    skill_obj_manager::getInstance().do_effect_each(record, in_target, true);
    return true;
  }
};

// The shares join when the program starts: they are wiring, and a unit casts through them
// in a test whatever services the test installs.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::skill::skill_obj_parts>(
      std::make_shared<unit_skill_objs>());
  ::vesk::logic::services::registry::join<::vesk::logic::battle::on_hit_skill>(std::make_shared<on_hit_skills>());
}
// join_shares covers two interfaces in one call, unit casting and on-hit skills, so both are
// joined together.
VESK_START_UP(wiring, skill_obj, &join_shares)

void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::skill_obj_service>(
      std::make_shared<skill_objs>());
}

}  // namespace

// install_providers has internal linkage, so this line has to stay in the same source file as the
// function.
VESK_START_UP(providers, skill_obj, &install_providers)

}  // namespace vesk::obj::skill_obj

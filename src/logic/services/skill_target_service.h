#pragma once
// What attack delivery asks of the skill package: the skill-target choice and the
// bleeding that some skills lay when cast. Provided by the skill package (installed by
// service_installer); the base answers as if it found nothing to do.
#include <memory>
#include <vector>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::logic::services {

class skill_target_service {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  virtual ~skill_target_service() = default;

  // util_skill_target.find_target of the skill package (installed by service_installer);
  // the base finds nobody (weapon companions then fire nothing).
  virtual std::vector<unit_ptr> find_target(int in_team, obj::unit::unit* in_from, int in_skill_index,
                                            int in_action_type, int in_target_type, int in_target_team,
                                            bool in_is_for_use) {
    (void)in_team, (void)in_from, (void)in_skill_index, (void)in_action_type, (void)in_target_type,
        (void)in_target_team, (void)in_is_for_use;
    return {};
  }
  // util_ability.use_bleeding_when_skill_use of the skill package (installed by
  // service_installer); the base lays no bleeding.
  virtual bool use_bleeding_when_skill_use(obj::unit::unit* in_from, const std::vector<unit_ptr>& in_targets,
                                           int in_ability_index) {
    (void)in_from, (void)in_targets, (void)in_ability_index;
    return false;
  }
};

}  // namespace vesk::logic::services

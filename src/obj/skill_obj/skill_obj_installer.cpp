// The skill objects' provider of their rules the battle needs (skill_obj_service), joined
// to the start-up list.
#include <memory>

#include "logic/services/registry.h"
#include "logic/services/skill_obj_service.h"
#include "logic/services/start_up.h"
#include "obj/skill_obj/skill_obj_manager.h"

namespace vesk::obj::skill_obj {

namespace {

struct skill_objs : ::vesk::logic::services::skill_obj_service {
  double get_prob(int in_skill_index, const ::vesk::logic::ability::ability_container* in_ability,
                  double in_base_prob) override {
    return skill_obj_manager::getInstance().get_prob(in_skill_index, in_ability, in_base_prob);
  }
};

void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::skill_obj_service>(
      std::make_shared<skill_objs>());
}

}  // namespace

VESK_START_UP(providers, skill_obj, &install_providers)

}  // namespace vesk::obj::skill_obj

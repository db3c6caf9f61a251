#include "obj/unit/skill/unit_skill_moloch.h"

#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int SKILL_SPEAR_RAIN = 71;
}

bool unit_skill_moloch::use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect,
                                  int in_target_type, int in_layer_type) {
  if (!unit_ || in_targets.empty() || !unit_->data()) return false;
  // The use count rises after each own cast, so the spear rain and the dash alternate.
  if (unit_->data()->use_skill_count() % 2 == 0)
    return joined_skill_obj_parts().make_skill(SKILL_SPEAR_RAIN, unit_->shared_unit(), in_targets, in_need_notice,
                                               std::move(in_effect), in_target_type, in_layer_type);
  unit_->ani_run();
  unit_->set_flat_move();
  return true;
}

}  // namespace vesk::obj::unit::skill

/*
 * Forwards a cast to the joined skill-object share, with this object's skill index and the caster
 * as a shared pointer.
 */
#include "obj/unit/skill/unit_skill_abstract.h"

#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::skill {

bool unit_skill_abstract::use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect,
                                    int in_target_type, int in_layer_type) {
  if (!unit_) return false;
  // The caster must already be owned by a shared pointer, or shared_from_this throws.
  const auto caster = std::static_pointer_cast<unit>(unit_->shared_from_this());
  return joined_skill_obj_parts().make_skill(skill_index_, caster, in_targets, in_need_notice, std::move(in_effect),
                                             in_target_type, in_layer_type);
}

}  // namespace vesk::obj::unit::skill

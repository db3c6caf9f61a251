/*
 * Waits, then hands the caster, targets and effect values of its own record to a new fireball
 * skill.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_tarak.h"

#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill_record/skill_enum.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_tarak::do_process() {
  if (!obj_data_) return false;
  timeout_obj_.set_timeout(
      [this] {
        auto d = obj_data_;
        // The record is read when the timer fires, not at the cast. Only dispatch_complete
        // follows, since the damage is left to the new skill.
        skill_obj_manager::getInstance().make_skill(::vesk::obj::unit::skill_record::skill_enum::INDEX_FIREBALL,
                                                    d->from(), d->target_vec(), false, d->skill_effect_data(),
                                                    d->target_type(), 0);
        dispatch_complete();
      },
      scaled(RELAY_MS));
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_etc

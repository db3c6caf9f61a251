/*
 * Each operation passes one fixed name from unit_enum to start_ani and returns its answer, so
 * false means that the animation was not started. The attack start alone sets the second argument,
 * because a new attack has to begin again even over a running one.
 */
#include "obj/unit/model/body_unit.h"

#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::model {

bool body_unit::ani_idle() { return start_ani(unit_enum::ANI_NAME_IDLE); }
bool body_unit::ani_walk() { return start_ani(unit_enum::ANI_NAME_WALK); }
bool body_unit::ani_run() { return start_ani(unit_enum::ANI_NAME_RUN); }
bool body_unit::ani_ready() { return start_ani(unit_enum::ANI_NAME_READY); }
bool body_unit::ani_attack_start() { return start_ani(unit_enum::ANI_NAME_ATTACK_START, true); }
bool body_unit::ani_attack_point() { return start_ani(unit_enum::ANI_NAME_ATTACK_POINT); }
bool body_unit::ani_skill() { return start_ani(unit_enum::ANI_NAME_SKILL); }
bool body_unit::ani_skill_point() { return start_ani(unit_enum::ANI_NAME_SKILL_POINT); }
bool body_unit::ani_hurt() { return start_ani(unit_enum::ANI_NAME_HURT); }
bool body_unit::ani_dead() { return start_ani(unit_enum::ANI_NAME_DEAD); }

}  // namespace vesk::obj::unit::model

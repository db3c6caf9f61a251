#pragma once
// Small readers the stat rules of this package share (buffs and hurts): a unit's monster
// type and the battle's game-speed division.
#include <cstdint>

#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::stat::util {

// The monster type of a unit; -1 for none.
inline int32_t monster_type_of(const unit* in_unit) {
  return in_unit ? ::vesk::logic::services::monsters().get_monster_type(*in_unit) : -1;
}

inline double game_speed_divide(double in_value) {
  return logic::battle::battle_manager::getInstance().game_speed_divide(in_value);
}

}  // namespace vesk::obj::unit::stat::util

#pragma once
// Undo of a buff by type and the id of the timer that ended: the stat side. Removing
// the entries of that id gives every stat back exactly, whatever order the buffs of a
// unit end in.
// status_restore is the whole undo on the unit: stats, states, looks, lane, scale and
// the abilities a buff put in.
#include <cstdint>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::unit::stat::util {

class util_buff_restore {
 public:
  static util_buff_restore& getInstance();

  // Undoes a buff type on a unit with the id of the timer that ended; false for a
  // missing unit, data or stats, a negative type or a type without an undo step.
  bool status_restore(unit* in_target, int32_t in_buff_type, int32_t in_id) const;

  // Restores the stats the buff type changed under the id (gravity: the fixed defence
  // entry 9990; shield stone: attack, defence and interval); false when the type has
  // no stat undo or nothing was there to restore.
  bool restore_stat_effect(unit_stat* in_stat, int32_t in_buff_type, int32_t in_timer_id) const;
  // True when undoing the type restarts the attack timer (its interval changed).
  static bool restarts_attack_timer(int32_t in_buff_type);

 private:
  util_buff_restore() = default;
};

}  // namespace vesk::obj::unit::stat::util

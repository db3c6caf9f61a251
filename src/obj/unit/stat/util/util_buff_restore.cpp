/*
 * Takes a buff off a unit once its timer has ended. status_restore picks the undo by buff type: it
 * drops stat entries through restore_stat_effect, lets the unit move again, clears the
 * damage-over-time slot, resets scale or lane, or removes an ability. The stat list comes from
 * util_buff::stat_changes, the same table that names what a plain stat buff changes, so the two
 * sides stay in step. The timer id must be the one the buff was applied under, or its entries are
 * not found.
 */
#include "obj/unit/stat/util/util_buff_restore.h"

#include "logic/ability/ability_container.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::stat::util {

util_buff_restore& util_buff_restore::getInstance() {
  static util_buff_restore instance;
  return instance;
}

bool util_buff_restore::restore_stat_effect(unit_stat* in_stat, int32_t in_buff_type, int32_t in_timer_id) const {
  if (!in_stat || in_buff_type < 0) return false;
  // Gravity's defence cut sits under a fixed id, so the timer id is not used here.
  if (in_buff_type == 24) return in_stat->restore_defence(buff_enum::ID_TYPE_DEF_REDUCE_WHEN_GRAVITY);
  if (in_buff_type == 25) {
    // All three restores run into locals first; chaining the calls with || would stop at the first
    // success and leave the other entries on the unit.
    const bool a = in_stat->restore_attack(in_timer_id);
    const bool d = in_stat->restore_defence(in_timer_id);
    const bool s = in_stat->restore_attack_speed(in_timer_id);
    return a || d || s;
  }
  bool any = false;
  for (auto [stat_id, sign] : util_buff::stat_changes(in_buff_type)) {
    (void)sign;
    // The call stands left of || so that it runs for every pair, even after an earlier one has
    // succeeded.
    any = in_stat->restore_stat(stat_id, in_timer_id) || any;
  }
  return any;
}

bool util_buff_restore::status_restore(unit* in_target, int32_t in_buff_type, int32_t in_id) const {
  if (!in_target || !in_target->data() || !in_target->stat() || in_buff_type < 0) return false;
  auto* stat = in_target->stat();
  auto empty_slot = [&] {
    in_target->data()->reset_hurt_skill_dps();
    in_target->set_normal_hp_gauge();
  };
  switch (in_buff_type) {
    case 0:
    case 10:
    case 27:
      empty_slot();
      return true;
    case 1:
    case 12:
    case 15:
    case 16:
    case 18:
      in_target->set_move();
      return true;
    case 2:
      empty_slot();
      in_target->set_move();
      return true;
    case 3:
    case 28:
      return true;  // the shield ends with its timer
    case 4:
    case 13:
    case 14:
      // The result is dropped on purpose of the flow: the type counts as undone even when no stat
      // entry was left. These three types are the ones restarts_attack_timer lists, so a change
      // here belongs there too.
      restore_stat_effect(stat, in_buff_type, in_id);
      in_target->add_attack_cooltime();
      return true;
    case 5:
    case 6:
    case 7:
    case 23:
    case 25:
      restore_stat_effect(stat, in_buff_type, in_id);
      return true;
    case 8:
      return in_target->unclocking();
    case 17:
    case 20:
      restore_stat_effect(stat, in_buff_type, in_id);
      in_target->set_model_scale(1);
      return true;
    case 19:
      in_target->reset_target();
      in_target->set_move();
      return true;
    case 24:
      ::vesk::obj::unit::util::util_unit::getInstance().pos_y_change(in_target, 1);
      restore_stat_effect(stat, in_buff_type, in_id);
      return true;
    case 26:
    case 29: {
      auto* a = in_target->ability_data();
      // False when the unit has no ability container or remove_item refuses; util_hurt's damage
      // reduction reads both of these abilities.
      return a && a->remove_item(in_buff_type == 26 ? 275 : 372);
    }
    default:
      return false;  // 9, 21, 22 act at once; 11 ends through the berserker mode
  }
}

bool util_buff_restore::restarts_attack_timer(int32_t in_buff_type) {
  return in_buff_type == 4 || in_buff_type == 13 || in_buff_type == 14;
}

}  // namespace vesk::obj::unit::stat::util

#pragma once
// Decides who comes back to life in a battle: revives the heroine of either side,
// revives the most recently dead unit of a side, finishes a revival (display depth, end
// of the slow end sequence, game speed, character bar) and, when a unit dies, has a
// living ally with a revival skill cast it. Keeps nothing between calls; owned by the
// battle controller, which answers the revival events with it.
#include <memory>

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::util {

class util_revival {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using list_ptr = std::shared_ptr<obj::unit::unit_list>;

  // Side 2 revives the enemy's heroine, any other side the player's. Refused for a
  // ratio of 0 or less and while the controller allows no revival.
  bool revival_hero(stage_ingame_abstract* in_stage, double in_hp_ratio, int in_team);
  // After "revival_complete": character bar (player side), depth re-sort, end of the
  // slow end sequence and the normal game speed.
  bool revival_complete(stage_ingame_abstract* in_stage, const unit_ptr& in_unit);
  // Asks the character bar to show the slot revived.
  bool set_unit_revival(stage_ingame_abstract* in_stage, int in_unit_type, int in_unit_index, double in_hp_ratio);
  // Revive the side's most recently dead unit. Its dead-stack entry is spent either
  // way: the list takes it off when the unit is back, and a failed revival drops it, so
  // the next revival goes on to the unit that fell before.
  bool revival_one_my_team(stage_ingame_abstract* in_stage);
  bool revival_one_enemy_team(stage_ingame_abstract* in_stage);
  // On a death: a living ally with skill 44 (while the side's heroine is dead) or 25
  // casts it. The revival time is not used.
  bool check_revival_skill_use_my_team(stage_ingame_abstract* in_stage, int in_unit_type, int in_unit_index,
                                       double in_revival_time);
  bool check_revival_skill_use_enemy_team(int in_unit_type, int in_unit_index);

  // The may-cast rule of a revival caster: alive, no skill cooldown, able to act, and
  // on automatic use (or allowed alone and the last unit of its side).
  static bool is_enable_revival_skill_use(const unit_ptr& in_unit, bool in_is_enable_alone, int in_live_count);

 private:
  bool check_revival_skill_use(int in_team);
  bool revival_last_dead(stage_ingame_abstract* in_stage, int in_team);
  // Revives a unit of the list by index (and level); the list removes the dead-stack
  // entry and announces the revival.
  static bool revival_in_list(const list_ptr& in_list, int in_unit_type, int in_index, int in_lv);
};

}  // namespace vesk::stages::ingame_abstract::util

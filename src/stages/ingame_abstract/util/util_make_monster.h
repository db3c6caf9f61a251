#pragma once
// Brings in the next enemy wave: empties the enemy side, reserves the wave's units and
// has them made, at once or after the battle asset loader has loaded what they need.
// Keeps nothing; owned by a dungeon kind's make-monster state.
#include <vector>

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::util {

class util_make_monster {
 public:
  // Removes every enemy unit and empties the enemy dead stack (the reserve list stays);
  // false without an enemy side.
  bool reset_enemy();
  // Appends one entry to the side's reserve list; a monster carries its spawn record.
  // Refused without the side, for a negative type or index, or a level below 1.
  bool add_reserve(int in_team, int in_unit_type, int in_unit_index, int in_lv, int in_reinforcement_lv,
                   int in_transcedence_lv, int in_star, int in_ingame_type, int in_drooby_change_unit_type,
                   int in_drooby_change_unit_index, double in_hp, int in_make_type, int in_maker_id);
  // Rebuilds the enemy global buffs from the reserve list, then makes the units (through
  // the stage's asset loader when asked and it takes the job). False without the enemy
  // side or with an empty reserve list.
  bool load_enemy(stage_ingame_abstract* in_stage, bool in_use_loader);
  // The normal monsters that fill a wave of in_count units of which in_already are
  // placed: each kind of in_list once in list order, then kinds drawn at random from
  // the seeded source, none more often than twice (three times when in_count is above
  // 7); after 51 refused draws in a row the wave stays short.
  static std::vector<int> pick_normal(const std::vector<int>& in_list, int in_count, int in_already);
};

}  // namespace vesk::stages::ingame_abstract::util

/*
 * Turns a state number of the arena fight into a new state object, mixing the framework's shared
 * idle and bridge states with the arena's own battle, result, intro and ready states.
 */
#include "stages/ingame_abstract/pvp/brain.h"

#include "stages/ingame_abstract/pvp/game_data.h"
#include "stages/ingame_abstract/pvp/state/battle/state_battle.h"
#include "stages/ingame_abstract/pvp/state/battle/state_make_monster.h"
#include "stages/ingame_abstract/pvp/state/battle/state_monster_appear.h"
#include "stages/ingame_abstract/pvp/state/intro/state_intro.h"
#include "stages/ingame_abstract/pvp/state/result/state_result.h"
#include "stages/ingame_abstract/pvp/state/state_ready_banners.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::ingame_abstract::pvp {

// A type's position in the list is its number, so the order must match pvp_enum. The void holds
// place 5; without it state_clear would slide from 6 to 5 and the states after it would shift too.
brain::state_ptr brain::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  namespace st = pvp::state;
  // Number 5 (the run) is named only.
  return make_numbered<ia::state_idle, st::state_battle, st::state_make_monster, st::state_monster_appear,
                       ia::state_bridge, void, st::state_clear, st::state_fail, st::state_intro, st::state_ready_vs,
                       st::state_ready_count, st::state_ready_enemy_appear>(in_type);
}

}  // namespace vesk::stages::ingame_abstract::pvp

/*
 * Puts the boss in its place and schedules the battle. The enemy units are moved and set idle
 * first, then the characters are sorted, so the sort works with the new positions. The bubbles
 * follow, and a delayed state change leads to the battle while this state does nothing per frame.
 */
#include "stages/dungeon_expedition/state/state_monster_appear.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit.h"
#include "stages/dungeon_expedition/dungeon_expedition_enum.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_expedition/state/expedition_state_util.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_expedition::state {

namespace {
constexpr double BATTLE_AFTER_S = 2;
constexpr int BUBBLE_SURPRISE = 2;
}  // namespace

void state_monster_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->brain_abstract()) return;
  const int32_t dungeon = watched_dungeon();
  // The cursed door's boss stands at y 550, 20 less than the 570 used for the other dungeons.
  const double y =
      dungeon == static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR) ? 550 : 570;
  // Only ids known as expedition dungeons get the fixed spot; for another id the units stay where
  // they are but are still set idle.
  const bool placed = common_lib::stage::stage_manager::is_dungeon_expedition(dungeon);
  auto cs = stage->character_scene();
  if (cs && cs->enemy_team()) {
    if (placed)
      if (auto units = obj::team::util::util_enemy_team::getInstance().get_unit_vec(true, nullptr, false))
        for (const auto& u : *units)
          if (u) u->set_position(690, static_cast<float>(y));
    (void)cs->enemy_team()->set_idle();
  }
  (void)logic::battle::battle_manager::getInstance().sort_character_all(-1);
  (void)logic::game::game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE, 1, -1, -1);
  (void)stage->brain_abstract()->set_bridge_state(dungeon_expedition_enum::STATE_BATTLE, BATTLE_AFTER_S);
}

}  // namespace vesk::stages::dungeon_expedition::state

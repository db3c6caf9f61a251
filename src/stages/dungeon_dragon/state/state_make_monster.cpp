/*
 * Reserves a single dragon in the enemy team and has the shared maker load it. enter makes the
 * first try with the asset loader, and execute keeps the background moving and tries again without
 * the loader when the shared check calls for it. Both go through make_monster, so a rebuilt dragon
 * gets its level by the same rule.
 */
#include "stages/dungeon_dragon/state/state_make_monster.h"

#include <any>
#include <stdexcept>

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/monster_big/logic/data/monster_big_layer_data.h"
#include "obj/team/enemy_team.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_dragon::state {

bool state_make_monster::make_monster(stage_dungeon_dragon& in_stage, bool in_use_loader) {
  auto cs = in_stage.character_scene();
  if (!cs || !cs->enemy_team()) return false;
  const auto& layer = cs->character_layer();
  // Stored level 5 gives 200 + 120 x 3 = 560; in the intro tutorial the stored level is ignored
  // and the result is 40.
  const int lv = dungeon_dragon_enum::dragon_level(
      dragon_stage_lv(), logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_INTRO));
  // The layer data travels in a std::any, so its reader must ask for exactly this type. A missing
  // character layer is passed on as null and does not stop the making.
  if (!cs->enemy_team()->add_reserve_item(
          dungeon_dragon_enum::UNIT_TYPE_MONSTER_BIG, dungeon_dragon_enum::MONSTER_BIG_DRAGON, lv, 0, 0, 0,
          std::any(obj::monster_big::logic::data::monster_big_layer_data(
              in_stage.monster_big_body_scene(), layer ? layer->layer_monster_big_obj() : nullptr))))
    return false;
  return util_make_monster_.load_enemy(&in_stage, in_use_loader);
}

void state_make_monster::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dragon_stage_of(in_owner);
  if (!stage) return;
  time_ = 0;
  // Cleared before the first try, so nothing from an earlier entry of this state object counts
  // towards the new dragon.
  util_make_monster_.reset_enemy();
  if (!make_monster(*stage, true)) throw std::logic_error("[dungeon_draon state_make_monster] make monster error!");
}

void state_make_monster::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = dragon_stage_of(in_owner);
  if (!stage) return;
  stage->update_bg(in_elapsed);
  // Unlike the first try, a rebuild that fails does not throw; its result is dropped.
  if (ingame_abstract::state::is_wave_rebuild_due(*stage, time_, DURATION)) (void)make_monster(*stage, false);
}

}  // namespace vesk::stages::dungeon_dragon::state

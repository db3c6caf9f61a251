/*
 * Brings the party onto the field at the start of a run. Entering places the side at its start,
 * labels the HUD, starts the expedition timer if the kind wants it, collects all rewards and sends
 * the speed and music events. Each frame scrolls the scenery and walks the party until the hero
 * reaches the goal x stored on entry. The run state follows only when the hero has arrived and the
 * start word's moment has passed.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_intro_run_abstract.h"

#include <string>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

state_intro_run_abstract::state_intro_run_abstract()
    : intro_walk_state(&ingame_abstract::state::owner_as<stage_dungeon_normal_abstract>) {}

void state_intro_run_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  auto& bm = logic::battle::battle_manager::getInstance();
  auto& side = obj::team::util::util_my_team::getInstance();
  speed_ = dungeon_normal_enum::RUN_VEL;
  start_word_clock(SHOW_GAME_START_UI_TIME);
  // The goal is the side's home x, and the party is then put at the start x; the walk in execute
  // lasts as long as the hero is left of this goal.
  goal_x_ = side.home_pos_x();
  side.refresh_pos(false);
  side.refresh_start_pos(true, side.start_pos_x());
  // The bottom HUD names the mode and the stage, the level in yellow.
  if (auto* hud = stage->hud_btm()) {
    auto& texts = logic::lang::lang_manager::getInstance();
    hud->set_profile_text(texts.get_text(mode_text()));
    // Without run data the HUD shows level 0 instead of leaving the text out.
    const int level = stage->game_data_abstract() ? stage->game_data_abstract()->stage_level() : 0;
    hud->set_profile_text_btm(
        logic::lang::lang_manager::fill(texts.get_text(logic::lang::lang_enum::STAGE),
                                        {ui::util::gpu::util::str_html_text(std::to_string(level), "FFFF00")}));
  }
  // Neither side fights during the walk in.
  bm.set_is_battle_both_side(false);
  if (starts_expedition_timer()) logic::services::expeditions().start_timer();
  stage->controller()->gain_all_reward();
  refresh_speed();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void state_intro_run_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !stage->controller()) return;
  // The clock is asked before shows_start_word, so it runs on for a kind that shows no word, or
  // while the UI scene is missing. This matters because the way out below waits for the word's
  // moment.
  if (is_start_word_due(in_elapsed))
    if (auto* ui = shows_start_word() ? stage->ui_scene() : nullptr; ui && ui->game_start())
      ui->game_start()->show(GAME_START_FADE_S);
  // The scenery is updated before the arrival test, so it keeps going while an arrived party still
  // waits for the start word.
  ingame_abstract::state::update_scenery(*stage, in_elapsed);
  const auto hero = obj::team::util::util_my_team::getInstance().hero();
  // A missing hero counts as not yet arrived: the state goes on walking instead of starting a run
  // without him. With a goal of 300, a hero at 299 walks on and one at exactly 300 has arrived.
  if (!hero || hero->x() < goal_x_) {
    walk_in_frame(*stage, in_elapsed);
    return;
  }
  // A party that arrives early waits here, so a short walk cannot skip the start word.
  if (!did_show_game_start_ui()) return;
  // The hook is asked only after arrival and start word; true leaves the next change of state to
  // the tutorial.
  if (start_tuto_after_intro(*stage)) return;
  b->change_state(dungeon_normal_enum::STATE_RUN);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

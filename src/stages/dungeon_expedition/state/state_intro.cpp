/*
 * Prepares the screen and the party, then hands over to the state that makes the boss. Everything
 * happens once on entry; there is no work per frame. The captions, the party's positions and the
 * both-sides flag are set before the UI is shown, and the state change comes last, so the boss is
 * not asked for until the rest is in place.
 */
#include "stages/dungeon_expedition/state/state_intro.h"

#include <cmath>
#include <string>

#include "logic/battle/battle_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/team/util/util_my_team.h"
#include "stages/dungeon_expedition/dungeon_expedition_enum.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_expedition/state/expedition_state_util.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_expedition::state {

void state_intro::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  // The brain is needed for the last step. Without it the intro could not move on, so nothing is
  // set up at all.
  if (!stage || !stage->brain_abstract()) return;
  const int32_t dungeon = watched_dungeon();
  const auto& lang = logic::lang::lang_manager::getInstance();
  // The captions are optional: a stage without this hud skips them and still goes on to the boss.
  if (auto* hud = stage->hud_btm()) {
    (void)hud->set_profile_text(
        lang.fill(lang.get_text_using_str("DUNGEON_ING"), {logic::services::dungeons().get_name(dungeon)}));
    // The DPS is asked for this dungeon's id and rounded to a whole number before it is formatted,
    // so 1234567.6 is passed on as 1234568.
    const double dps = obj::pet::logic::pet_manager::getInstance().get_dps(dungeon);
    (void)hud->set_profile_text_btm(
        lang.get_text_using_str("DPS_ALL") + " " +
        ui::util::gpu::util::str_html_text(logic::game::UserCurrency::thousandsSeperate(std::round(dps)), "FFFF00"));
  }
  (void)obj::team::util::util_my_team::getInstance().refresh_pos_both_side();
  logic::battle::battle_manager::getInstance().set_is_battle_both_side(true);
  // Only the UI step depends on the controller; the music and the state change follow even when
  // there is none.
  if (auto* c = stage->controller()) c->set_visible_ui(true, false);
  (void)logic::services::offline_mode().game_end_time_update();
  (void)logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  (void)stage->brain_abstract()->change_state(dungeon_expedition_enum::STATE_MAKE_MONSTER);
}

}  // namespace vesk::stages::dungeon_expedition::state

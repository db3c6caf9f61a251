#include "stages/dungeon_trial/state/intro/state_intro.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_trial::state {

namespace {

// The heroine at 0.74 of the screen width on the ground line; every other living unit in
// a row of its band (sky or ground) that starts at her x, each one its width + 50 further
// left than the previous one of its row.
void place_trial_party(stage_dungeon_trial& in_stage) {
  auto& etc = logic::game::game_etc_manager::getInstance();
  (void)obj::team::util::util_my_team::getInstance().refresh_pos(true);
  auto hero = in_stage.hero();
  const double start_x = logic::enums::WIDTH * state_intro::HERO_POS_X_RATIO;
  if (hero) {
    hero->set_x(static_cast<float>(start_x));
    hero->set_y(static_cast<float>(etc.ground_pos_y_mid()));
  }
  auto cs = in_stage.character_scene();
  if (!cs || !cs->my_team()) return;
  double sky_x = start_x, ground_x = start_x;
  for (const auto& u : cs->my_team()->unit_items_alive()) {
    if (!u || u == hero) continue;
    const bool sky = obj::unit::unit_manager::is_sky_type(u->pos_type());
    double& row_x = sky ? sky_x : ground_x;
    row_x -= u->width() + state_intro::UNIT_GAP;
    u->set_x(static_cast<float>(row_x));
    u->set_y(static_cast<float>(sky ? etc.sky_pos_y_mid() : etc.ground_pos_y_mid()));
  }
}

}  // namespace

void state_intro::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  const int lv = trial_stage_lv();
  auto& rules = contents::dungeon::logic::dungeon_manager::getInstance();
  // A replay pays its entry here; the screen that started it has tested the fee.
  if (lv > 1) (void)rules.use_admission_fee(true);
  place_trial_party(*stage);
  if (auto* hud = stage->hud_btm())
    hud->set_profile_text(rules.str_dungeon_story_name_for_ui(dungeon_trial_enum::DUNGEON_ID));
  set_trial_profile_phase(*stage, 1);
  if (!logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_TRIAL_INTRO) && lv == 1)
    contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager::getInstance().add_item(
        dungeon_trial_enum::DUNGEON_ID);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  if (auto* c = stage->controller()) c->set_visible_ui(true, false);
  logic::battle::battle_manager::getInstance().set_is_battle_both_side(true);
  b->set_bridge_state(dungeon_trial_enum::STATE_READY, BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_trial::state

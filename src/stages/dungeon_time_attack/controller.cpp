/*
 * Connects the time attack's run with the events of the game hub and with the bottom bar. The
 * listeners set up in add_event start a new run, extend the clock or pass an hp change to the
 * monster panel. Once the reserved units are loaded, the panel is rebuilt and the brain is sent to
 * one of two appear states. Stage, brain, run data and UI are looked up on each call and tested
 * for null, so an event that finds one of them absent has no effect.
 */
#include "stages/dungeon_time_attack/controller.h"

#include <memory>

#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "stages/dungeon_time_attack/brain.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/dungeon_time_attack/scene/ui_scene.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/dungeon_time_attack/state/time_attack_states.h"
#include "stages/dungeon_time_attack/util/util_bg_manager/util_bg_manager.h"

namespace vesk::stages::dungeon_time_attack {

namespace {
using en = dungeon_time_attack_enum;
}  // namespace

stage_dungeon_time_attack* controller::stage_concrete() const {
  return dynamic_cast<stage_dungeon_time_attack*>(stage());
}

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<util::util_bg_manager::util_bg_manager>();
  chooser->init();
  set_util_bg_manager(chooser);
}

std::string controller::loading_img_path() const { return logic::game::game_enum::loading_img_path(); }

bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  keep_listener(platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE,
                                 [this](const platform::common_event&) { (void)start_game(true); }));
  keep_listener(
      platform::listen(hub, contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_manager::EVENT_TIME_ADD,
                       [this](const platform::common_event&) { (void)on_time_add(); }));
  using bm = logic::battle::battle_manager;
  // The panel matches the id against its entries, so a gauge event for a unit it does not show
  // changes nothing.
  keep_listener(hub.listen(bm::HP_GAUGE_REFRESH, [this](const bm::gauge_data& in_d) {
    auto* s = stage_concrete();
    auto* ui = s ? s->ui_scene() : nullptr;
    if (auto* hud = ui ? ui->hud_btm_time_attack() : nullptr) (void)hud->set_monster_hp(in_d.id, in_d.hp);
  }));
  return true;
}

bool controller::on_time_add() {
  auto* s = stage_concrete();
  auto* b = s ? s->brain() : nullptr;
  auto* data = s ? s->game_data() : nullptr;
  // Outside the result state no time is added. The limit is raised before the battle state is set,
  // because that state ends the run as soon as the used time reaches the limit: with 300 of 300 s
  // used, the add makes it 360 and leaves 60.
  if (!b || !data || b->current_state_type() != en::STATE_RESULT) return false;
  (void)data->add_dest_time();
  return b->set_battle_state();
}

void controller::set_visible_ui(bool in_visible, bool in_during_game) { show_ui_scene(in_visible, in_during_game); }

bool controller::set_clear() {
  auto battle = std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(en::STATE_BATTLE));
  return battle && battle->set_clear(stage());
}

bool controller::process_after_all_reserved_unit_loaded() {
  auto* s = stage_concrete();
  auto* b = s ? s->brain() : nullptr;
  auto* data = s ? s->game_data() : nullptr;
  // Units that finish loading during a battle do not start a new approach.
  if (!b || !data || b->is_battle_mode()) return false;
  if (auto* ui = s->ui_scene(); ui && ui->hud_btm_time_attack()) {
    // A missing unit list is passed on as an empty one, which empties the panel instead of leaving
    // the previous act's monsters in it.
    auto units = obj::team::util::util_enemy_team::getInstance().get_unit_vec(true, nullptr, true);
    (void)ui->hud_btm_time_attack()->refresh_monster_stat(units ? *units
                                                                : std::vector<std::shared_ptr<obj::unit::unit>>{});
  }
  // Act 1 takes the plain appear state; from act 2 on the enemies are placed ahead of the foremost
  // living pet.
  return data->act() < 2 ? b->set_monster_appear_state() : b->set_monster_appear_again_state();
}

}  // namespace vesk::stages::dungeon_time_attack

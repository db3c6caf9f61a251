/*
 * Runs the watched fight frame by frame until the boss is beaten. Entering clears the timers and
 * flags left from an earlier battle, then switches battle on and starts both teams. A frame
 * updates the game first, then tests for the clear, then for a fallen party, and last counts
 * towards the next save. A clear that is accepted ends the frame early, so neither the fall notice
 * nor the save runs after it.
 */
#include "stages/dungeon_expedition/state/state_battle.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "stages/dungeon_expedition/controller.h"
#include "stages/dungeon_expedition/dungeon_expedition_enum.h"
#include "stages/dungeon_expedition/scene/ui_scene.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_expedition/state/expedition_state_util.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_expedition::state {

namespace {
constexpr double CLEAR_WORD_FADE_S = 1;
constexpr double CLEAR_STATE_AFTER_S = 0.5;
}  // namespace

state_battle::state_battle() : battle_state(&ingame_abstract::state::owner_as<stage_dungeon_expedition>) {}

void state_battle::enter(common_lib::state::state_owner* in_owner) {
  refresh_speed();
  // The state keeps these between visits, so a second battle would otherwise start with the old
  // save time, fall flag and end check.
  save_time_ = 0;
  did_tell_fall_ = false;
  check_game_end_.reset();
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  if (auto* cs = stage->character_scene().get()) cs->set_fps(24);
  auto& bm = logic::battle::battle_manager::getInstance();
  bm.set_is_battle_enabled(true);
  // Both teams must be there before either one starts, so no side fights alone.
  if (auto cs = stage->character_scene(); cs && cs->my_team() && cs->enemy_team()) {
    (void)cs->my_team()->battle_start();
    (void)cs->enemy_team()->battle_start();
  }
  if (auto* skill = stage->skill()) (void)skill->refresh(true);
}

void state_battle::tell_fall() {
  // The stage never fails: when the whole party has fallen the player is told that the
  // fight here is over and the expedition goes on by itself.
  const auto& side = obj::team::util::util_my_team::getInstance();
  // No list or an empty one does not count as a fall: a total hp of 0 then only means that there
  // is nobody to count.
  const auto units = side.get_unit_vec(true, nullptr, false, true);
  const bool fallen = units && !units->empty() && side.total_remain_hp() <= 0;
  if (!fallen) {
    // Arms the notice again once the party has hp, so a later fall is told as well.
    did_tell_fall_ = false;
    return;
  }
  // This runs each battle frame, so without the flag the notice would be shown again on every
  // frame the party lies fallen.
  if (did_tell_fall_) return;
  did_tell_fall_ = true;
  (void)logic::notice::notice_manager::getInstance().show_notice(
      logic::lang::lang_manager::getInstance().get_text_using_str("EXPEDITION_PARTY_FALLEN"));
}

void state_battle::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? dynamic_cast<controller*>(stage->controller()) : nullptr;
  if (!data || !c) return;
  (void)stage->update_game(in_elapsed, true);
  // The order matters: the timed check comes first, so is_clear is asked only when it fires, and
  // set_clear runs only when both agree. If set_clear is refused, the frame goes on as usual and a
  // later check can try again.
  if (check_game_end_.update(in_elapsed, data->is_game_end_ing()) && c->is_clear(false) && set_clear(stage)) return;
  tell_fall();
  // The save clock adds the game manager's elapsed time and not in_elapsed, which drives the
  // fight, so the two can run at different rates.
  save_time_ += logic::game::game_manager::getInstance().elapsed_time();
  if (save_time_ >= CHECK_SAVE_TIME) {
    // The clock restarts at 0 and drops the overshoot: at 600.4 s it saves and the next save is
    // due a full 600 s later. The results of the save and the sync are not looked at, so a failed
    // one waits for the next round.
    save_time_ = 0;
    (void)c->save_basic_info();
    (void)logic::save_data::save_data_manager::getInstance().sync(-1, false);
  }
}

void state_battle::exit(common_lib::state::state_owner* in_owner) {
  battle_state::exit(in_owner);
  (void)logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_expedition*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // Without a brain the clear state could not be reached, so this gives up before the party or the
  // bullets are touched.
  if (!b) return false;
  (void)obj::team::util::util_my_team::getInstance().set_move_state();
  if (auto cs = stage->character_scene(); cs && cs->bullet_list()) (void)cs->bullet_list()->reset();
  if (auto* ui = stage->expedition_ui_scene(); ui && ui->result_clear())
    (void)ui->result_clear()->show(CLEAR_WORD_FADE_S);
  // The result tells execute whether the move to the clear state was taken; the word shown above
  // does not affect it.
  return b->set_bridge_state(dungeon_expedition_enum::STATE_CLEAR, CLEAR_STATE_AFTER_S);
}

}  // namespace vesk::stages::dungeon_expedition::state

/*
 * Runs the tower's floor cycle as brain states. The intro walks the team in and hands over to the
 * battle; a win saves the progress and raises the current stage by one, and a loss ends in a popup
 * that retries or leaves. The climb scrolls the next floor down, returns the brain to idle and
 * sends the start event. Enemies are chosen from the floor number in make_floor. The climb also
 * sets a flag in the intro state, so that enemies it has already placed are not placed twice.
 */
#include "stages/dungeon_infinity_tower/state/floor_states.h"

#include <algorithm>
#include <any>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/game_obj/logic/data/game_obj_enum.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "platform/core/trace.h"
#include "stages/dungeon_infinity_tower/bg/bg_list.h"
#include "stages/dungeon_infinity_tower/controller.h"
#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/dungeon_infinity_tower/field/field_list.h"
#include "stages/dungeon_infinity_tower/game_ui/floor_word.h"
#include "stages/dungeon_infinity_tower/scene/ui_scene.h"
#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"
#include "stages/dungeon_infinity_tower/util/floor_rule.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::stages::dungeon_infinity_tower::state {

namespace {

using en = dungeon_infinity_tower_enum;
using popup_enums = common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;
namespace ns = ingame_abstract::dungeon_normal::state;
namespace ia = ingame_abstract::state;

// Gives null for a null owner or one that is not the tower stage; the states here return early or
// skip their work in that case.
stage_dungeon_infinity_tower* stage_of(state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_infinity_tower*>(in_owner);
}

controller* controller_of(stage_dungeon_infinity_tower& in_stage) {
  return dynamic_cast<controller*>(in_stage.controller());
}

logic::game::game_manager& hub() { return logic::game::game_manager::getInstance(); }

void refresh_speed() { hub().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED); }

contents::dungeon::logic::dungeon_info_manager& records() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance();
}

// One uniform draw from the shared seeded source.
int pick(const std::vector<int>& in_list) {
  // With four entries a draw of 0.6 gives 2.4 and so index 2. The min below keeps a draw of 1
  // inside the list. The list must not be empty, since size() - 1 would wrap around.
  const auto at = static_cast<size_t>(std::floor(platform::random() * static_cast<double>(in_list.size())));
  return in_list[std::min(at, in_list.size() - 1)];
}

}  // namespace

// Gives the tower as its base type, with the same null result for a foreign owner.
ingame_abstract::stage_ingame_abstract* tower_owner(state_owner* in_owner) { return stage_of(in_owner); }

// --- intro run ---------------------------------------------------------------------

void state_intro_run::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  auto& bm = logic::battle::battle_manager::getInstance();
  speed_ = en::INTRO_RUN_VEL;
  start_word_clock(SHOW_WORD_TIME);
  // The goal is a share of the screen width, worked out on each entry; execute compares the
  // heroine's x with it.
  goal_x_ = HERO_GOAL_RATIO * logic::enums::WIDTH;
  bm.set_is_battle_both_side(false);
  auto& mine = obj::team::util::util_my_team::getInstance();
  mine.refresh_pos(false);
  mine.refresh_start_pos(true, HERO_START_X);
  // After a climb the enemies have already come down with their floor, and placing them again
  // would make them jump. Otherwise they start ENEMY_OFFSET_X away from their home position.
  if (!did_refresh_enemy_pos_)
    obj::team::util::util_enemy_team::getInstance().refresh_pos(true, en::home_pos() + ENEMY_OFFSET_X);
  if (auto* hud = stage->hud_btm()) {
    ia::set_dungeon_profile_text(*hud, common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
    // Without run data the bar shows floor 0. The number is grouped here, so floor 1200 reads
    // 1,200F, while the start word writes 1200F.
    const int floor = stage->game_data_abstract() ? stage->game_data_abstract()->stage_level() : 0;
    hud->set_profile_text_btm(ui::popups::popups_util::thousands(floor) + "F");
  }
  stage->controller()->gain_all_reward();
  bm.sort_character_all(-1);
  refresh_speed();
  hub().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void state_intro_run::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  // The word clock is given the elapsed time on every frame, even when there is no UI to show the
  // word.
  if (is_start_word_due(in_elapsed))
    if (auto* ui = stage->ui_scene(); ui && ui->game_start()) ui->game_start()->show(WORD_FADE_S);
  stage->update_bg_effect(in_elapsed);
  // The walk uses the state's elapsed time, unlike the climb, which reads real time from the hub.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move(speed_ * in_elapsed);
  // A missing heroine counts as arrived; otherwise the intro would never end.
  const auto hero = obj::team::util::util_my_team::getInstance().hero();
  // The battle starts as soon as the heroine arrives, whether or not the word has shown.
  if (!hero || hero->x() >= goal_x_) b->change_state(en::STATE_BATTLE);
}

void state_intro_run::exit(state_owner* in_owner) {
  intro_walk_state::exit(in_owner);
  // The flag holds for one intro only, so an entry without a climb before it places the enemies
  // again.
  did_refresh_enemy_pos_ = false;
}

// --- battle --------------------------------------------------------------------------

namespace {

// Names the state that prepares a further act; game_data holds the tower to a single act.
int tower_next_act_state(const ingame_abstract::stage_ingame_abstract&) { return en::STATE_MAKE_MONSTER; }

void tower_clear_word(ingame_abstract::stage_ingame_abstract& in_stage,
                      const ingame_abstract::game_data_abstract& in_data) {
  // The cast is unchecked, so this function may only be given to a battle state that runs on the
  // tower stage.
  if (auto* ui = static_cast<stage_dungeon_infinity_tower&>(in_stage).ui_scene(); ui && ui->result_clear()) {
    // The floor is written before the fade-in, because show does not set this word's text.
    ui->result_clear()->set_info(in_data.stage_level());
    ui->result_clear()->show(state_battle::CLEAR_WORD_FADE_S);
  }
}

}  // namespace

// Adapts the shared battle state by a positional list of hooks and state ids, so the entries must
// keep the order that run_battle_state expects. The fail state comes before the clear state.
state_battle::state_battle()
    : run_battle_state({&ia::owner_as<stage_dungeon_infinity_tower>, &ia::battle_frame_of<stage_dungeon_infinity_tower>,
                        en::STATE_STAGE_FAIL, en::STATE_STAGE_CLEAR, true, nullptr, &tower_next_act_state,
                        &tower_clear_word}) {}

// --- making a floor's enemies ------------------------------------------------------------

bool state_make_monster::make_floor(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader,
                                    int in_floor) {
  using me = obj::monster::logic::data::monster_enum;
  using ue = obj::unit::unit_enum;
  auto* data = in_stage ? in_stage->game_data_abstract() : nullptr;
  if (!data) return false;
  // This count covers the special enemies and the normal ones together; below 1 nothing is
  // reserved and the call fails.
  const int count = data->current_act_appear_enemy_count();
  if (count < 1) return false;
  // Far floors pass the 32-bit range of a level sum; a unit's level stays a 32-bit value.
  const int lv = static_cast<int>(std::min<int64_t>(util::floor_rule::calc_enemy_lv(in_floor), INT_MAX));
  // Reserves one enemy at the floor's common level. The last two arguments give a type and index
  // to change into, and enemies without a change pass -1 for both.
  auto reserve = [&](int in_unit_type, int in_index, int in_ingame_type, int in_change_type, int in_change_index) {
    (void)util_make_monster_.add_reserve(ue::TEAM_ENEMY, in_unit_type, in_index, lv, 0, 0, 0, in_ingame_type,
                                         in_change_type, in_change_index, -1, -1, -1);
  };
  // The reset comes before the first reserve, so that this floor's enemies are not added to those
  // of an earlier call.
  util_make_monster_.reset_enemy();
  // Holds how many of the count are not normal enemies. With a count of ten, a boss or mini boss
  // floor leaves nine normal ones and a floor with pets leaves eight. The three drums of a boss
  // floor are not counted, so they come on top of the ten.
  int specials = 0;
  // This test reads the run data's stage level, while the level and the indices come from
  // in_floor. The two have to name the same floor, as they do when make_monster calls.
  if (data->is_boss_appear_act()) {
    for (int i = 0; i < 3; ++i)
      reserve(ue::UNIT_TYPE_GAME_OBJ, obj::game_obj::logic::data::game_obj_enum::INDEX_DRUM, me::INGAME_TYPE_NORMAL, -1,
              -1);
    reserve(ue::UNIT_TYPE_MONSTER, util::floor_rule::get_boss_index(in_floor), me::INGAME_TYPE_BOSS, -1, -1);
    specials = 1;
  } else if (in_floor % 3 == 1) {
    // Floors 1, 4 and 7 come here: one mini boss, which is reserved with the normal in-game type.
    reserve(ue::UNIT_TYPE_MONSTER, util::floor_rule::get_mini_boss_index(in_floor), me::INGAME_TYPE_NORMAL, -1, -1);
    specials = 1;
  } else if (in_floor % 3 == 2) {
    // Floors 2, 5 and 8 come here: two monsters that change into pets, with a separate index draw
    // for each.
    auto& pets = obj::pet::logic::pet_manager::getInstance();
    for (int i = 0; i < 2; ++i)
      reserve(ue::UNIT_TYPE_MONSTER, me::INDEX_DROOBY, me::INGAME_TYPE_NORMAL, ue::UNIT_TYPE_PET,
              pets.random_index_for_summon());
    specials = 2;
  }
  // Only what the specials leave over is split into short-range ground, long-range ground and sky
  // enemies.
  const auto groups = util::floor_rule::split_normal(count - specials);
  struct group {
    int pos_type, range_type, count;
  };
  auto& table = obj::monster::logic::data::local_data::getInstance();
  // Each row holds the position type, the range type and the number wanted. The sky row is not
  // split by range and passes -1 there.
  for (const group g : {group{0, 0, groups.ground_short}, group{0, 1, groups.ground_long}, group{1, -1, groups.sky}}) {
    if (g.count < 1) continue;
    const auto candidates = table.get_normal_index_vec_for_summon(g.pos_type, g.range_type);
    // A group without candidates is skipped, so the floor may get fewer enemies than its count.
    // This also keeps an empty list away from pick.
    if (!candidates || candidates->empty()) continue;
    // Each enemy is drawn anew, so the same monster can appear several times in a group.
    for (int i = 0; i < g.count; ++i) reserve(ue::UNIT_TYPE_MONSTER, pick(*candidates), me::INGAME_TYPE_NORMAL, -1, -1);
  }
  return util_make_monster_.load_enemy(in_stage, in_use_loader);
}

bool state_make_monster::make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) {
  // Floor 0 only stands in for missing data, and make_floor returns false in that case before
  // using it.
  const int floor = in_stage && in_stage->game_data_abstract() ? in_stage->game_data_abstract()->stage_level() : 0;
  return make_floor(in_stage, in_use_loader, floor);
}

// Resets the character layer, if there is one, before the stage itself, and reports success in
// either case. The stage must be the tower, as the cast is unchecked.
bool state_make_monster::begin_wave(ingame_abstract::stage_ingame_abstract& in_stage) {
  if (auto cs = in_stage.character_scene()) cs->reset_before_start();
  static_cast<stage_dungeon_infinity_tower&>(in_stage).reset();
  return true;
}

// --- clear ---------------------------------------------------------------------------------

void state_stage_clear::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? controller_of(*stage) : nullptr;
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // All four parts are needed; if one is missing, nothing is collected, recorded or saved.
  if (!data || !c || !b) return;
  // A run that has gathered no reward gets the chance of one at the middle of the screen, before
  // everything is collected below.
  if (data->gain_reward_vec().empty())
    (void)c->check_make_reward(0.5 * logic::enums::WIDTH, 0.5 * logic::enums::HEIGHT);
  // Collecting and taking the rewards comes before the save, so that the save can include them.
  c->gain_all_reward();
  data->take_reward();
  c->save_basic_info();
  // Read before the record changes: the stage level follows the record's current stage, so after
  // set_current_stage it would already be the next floor.
  const int floor = data->stage_level();
  auto& dungeons = records();
  // Compared with the best before the record moves on. Clearing floor 12 with a best of 12 sends
  // 13 to the ranking; with a best of 20 nothing is sent.
  if (floor >= dungeons.get_max_stage_all_time(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER))
    (void)logic::services::ranking().ranking_infinity_tower_set(floor + 1);
  // The stage and the play count are both changed first, and the one save after them writes the
  // two together.
  dungeons.set_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER, floor + 1, false);
  dungeons.add_play_count(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER, false);
  dungeons.save();
  ia::turn_to_walk_off(*stage, *b, en::STATE_STAGE_CLEAR_MOVE, BRIDGE_S);
}

// --- result ----------------------------------------------------------------------------

void state_result::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data) return;
  ia::lighten_finished_run(*stage);
  // The clear state has already raised the current stage, so one is taken off to name the floor
  // just cleared: after floor 12 the level reads 13 and the popup gets 12.
  const nlohmann::json arg{{"reward", ia::gained_rewards_json(*data)}, {"stage_lv", data->stage_level() - 1}};
  // If the popup cannot be shown, the player would have no button to leave by, so the game is left
  // at once.
  if (!popup_manager::getInstance().show(popup_enums::POPUP_INFINITY_TOWER_RESULT, arg))
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
}

// --- climb -----------------------------------------------------------------------------

void state_stage_move::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  // Counts the way covered in this climb, from 0 up to one floor interval; the state object keeps
  // its members between entries, so it starts over here.
  distance_ = 0;
  // Both lists rotate before any scrolling, so the strips are in their new slots when execute
  // starts to move them.
  if (auto* list = stage->bg_list()) list->set_next_floor();
  if (auto* list = stage->field_list()) list->set_next_floor();
  // The next floor's enemies stand one floor higher and come down with it.
  obj::team::util::util_enemy_team::getInstance().refresh_pos(true, en::home_pos(), -en::FLOOR_INTERVAL);
  // The enemies are placed above, so the intro is told to leave them alone; its exit clears the
  // flag again.
  if (auto* b = stage->brain_abstract())
    if (auto intro = std::dynamic_pointer_cast<state_intro_run>(b->get_state(en::STATE_INTRO_RUN)))
      intro->set_did_refresh_enemy_pos(true);
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

void state_stage_move::execute(state_owner* in_owner, double /*in_elapsed*/) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  // Real time: the climb takes 1.3 s at any game speed, and ends exactly one floor lower.
  const double step = std::min(en::INTRO_RUN_VEL * hub().elapsed_time(), en::FLOOR_INTERVAL - distance_);
  // The step is already cut to what is left: with an interval of 100 and 95 covered, a step of 8
  // becomes 5. Without the cut each climb would overshoot, and the floors would drift.
  distance_ += step;
  // Backgrounds, fields and enemies take the same step, so the enemies stay on their ground while
  // it comes down.
  if (auto* list = stage->bg_list()) list->move_y(step);
  if (auto* list = stage->field_list()) list->move_y(step);
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->move_y(step);
  if (distance_ < en::FLOOR_INTERVAL) return;
  // Idle is set before the start event goes out; the other way round it would replace a state that
  // the event had led to. The event carries false here and true for a retry after a loss.
  b->set_idle_state();
  hub().dispatch_event(logic::game::game_enum::EVENT_START, std::any(false));
}

void state_stage_move::exit(state_owner* in_owner) {
  // The climb moves the enemy team as a whole, and its gauges are brought to the new position
  // once, when the climb ends.
  if (auto* stage = stage_of(in_owner))
    if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->refresh_hp_gauge_pos();
}

// --- fail ------------------------------------------------------------------------------

void state_stage_fail::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !c) return;
  ia::freeze_lost_run(*stage, *c);
  // Unlike the clear state, this one leaves the dungeon record alone, so the current floor remains
  // the one to retry.
  c->save_basic_info();
  if (auto* ui = stage->ui_scene(); ui && ui->result_fail()) ui->result_fail()->show(FAIL_WORD_FADE_S);
  ia::darken_lost_run();
  // The bridge gives the fail word BRIDGE_S seconds before the team walks off.
  b->set_bridge_state(en::STATE_STAGE_FAIL_MOVE, BRIDGE_S);
}

void state_stage_fail_move::enter(state_owner*) {
  // One second of real time, counted in game seconds.
  duration_ = logic::battle::battle_manager::getInstance().game_speed_multiply(1);
  // The flags are cleared on each entry; left over from an earlier loss, they would keep the new
  // popup from opening.
  time_ = 0;
  did_show_popup_ = false;
  did_see_popup_ = false;
  did_choose_.reset();
}

// Works in two phases: first the team walks off until it is gone and the time is up, then the
// state waits for the popup's outcome. The scenery moves on in both.
void state_stage_fail_move::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  time_ += in_elapsed;
  ia::update_scenery(*stage, in_elapsed);
  if (did_show_popup_) {
    // The popup went without a choice (the back key): that is leaving for the world. A
    // button makes its choice as it starts the popup's fade, before any frame; a popup
    // still loading its pictures has not shown yet.
    const bool shown = popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON);
    // The popup reads as not shown both before it appears and after it closes; this flag tells the
    // two apart.
    if (shown) did_see_popup_ = true;
    // Marking the choice before leaving makes this run once and turns any later button call into a
    // no-op.
    if (did_see_popup_ && !shown && did_choose_ && !*did_choose_) {
      *did_choose_ = true;
      (void)logic::game::game_etc_manager::getInstance().exit_ingame();
    }
    return;
  }
  // The minus sign sends the team to the left. The walk is stepped before the time check, so it
  // goes on until both conditions are met.
  const bool on_screen = ns::move_my_side_off(-en::RUN_VEL * in_elapsed, OFF_SCREEN_X);
  if (on_screen || time_ < duration_) return;
  show_fail_popup();
}

void state_stage_fail_move::show_fail_popup() {
  using logic::lang::lang_enum;
  using ui::popup::gpu::common_popup_btn_data;
  // Set before the popup is requested, so that the next frame goes to the waiting branch and does
  // not open a second one.
  did_show_popup_ = true;
  // One flag shared by both buttons and the state, so that the first choice wins. The callbacks
  // hold their own shared pointer, and the flag stays valid for them after exit has let go of it.
  auto chosen = std::make_shared<bool>(false);
  did_choose_ = chosen;
  auto& texts = logic::lang::lang_manager::getInstance();
  // The callbacks reach only the hub and the leaving step, which outlive the stage.
  popup_manager::getInstance().show_common_popup(
      records().get_name(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER),
      texts.get_text(lang_enum::DUNGEON_FAIL),
      {common_popup_btn_data{common_popup_btn_data::INDEX_YES,
                             [chosen] {
                               // A second press, or one after the state has already chosen to
                               // leave, does nothing.
                               if (*chosen) return;
                               *chosen = true;
                               hub().dispatch_event(logic::game::game_enum::EVENT_START, std::any(true));
                             },
                             texts.get_text(lang_enum::RETRY)},
       common_popup_btn_data{common_popup_btn_data::INDEX_NO,
                             [chosen] {
                               if (*chosen) return;
                               *chosen = true;
                               (void)logic::game::game_etc_manager::getInstance().exit_ingame();
                             },
                             texts.get_text(lang_enum::GO_TO_WORLD)}});
}

void state_stage_fail_move::exit(state_owner* in_owner) {
  // Runs whichever way the state ends: touch is enabled, the stat popup is requested and the dark
  // layer is told to go, so that neither a retry nor leaving keeps the look of the lost run.
  if (auto* stage = stage_of(in_owner)) stage->set_touchable(true);
  popup_manager::getInstance().show(popup_enums::POPUP_STAT);
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
  did_choose_.reset();
}

}  // namespace vesk::stages::dungeon_infinity_tower::state

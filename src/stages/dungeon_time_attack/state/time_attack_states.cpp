/*
 * Drives a time-attack run through its states. The intro run pays the fee and walks the pets in;
 * then a wave is built from the act number, the enemies approach and the battle begins. A won act
 * leads over the bridge to the next wave, a spent clock to the result, and paid time from there
 * back into battle. Among these states only the battle adds to the clock, so walking, loading and
 * approaching cost no time. Act and clock live in the stage's run data, not in the states, and so
 * outlast each change of state.
 */
#include "stages/dungeon_time_attack/state/time_attack_states.h"

#include <algorithm>
#include <cmath>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_result_data.h"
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
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/util/unit_deal_data.h"
#include "platform/core/trace.h"
#include "stages/dungeon_time_attack/brain.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/dungeon_time_attack/scene/ui_scene.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_time_attack::state {

namespace {

using en = dungeon_time_attack_enum;
namespace ns = ingame_abstract::dungeon_normal::state;
namespace ia = ingame_abstract::state;
namespace ta = contents::dungeon::logic::dungeon_time_attack;
using obj::unit::unit_enum;

// Null for an owner that is not this stage; the early returns of the state methods catch that.
stage_dungeon_time_attack* stage_of(state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_time_attack*>(in_owner);
}

logic::game::game_manager& hub() { return logic::game::game_manager::getInstance(); }

// The callers set their battle or result flag first, so a listener that reads it while handling
// this event sees the new value.
void refresh_speed() { hub().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED); }

constexpr int MONSTER_DWARF_1 = 33;
constexpr int MONSTER_DWARF_2 = 34;
constexpr int MONSTER_DWARF_BOSS = 72;
constexpr int LEVEL_PER_ACT = 50;

// The first loaded, visible, living unit of the player's side in list order.
std::shared_ptr<obj::unit::unit> find_leader() {
  auto units = obj::team::util::util_my_team::getInstance().get_unit_vec(true, nullptr, true);
  if (!units) return nullptr;
  for (const auto& u : *units)
    if (u && !u->is_dead()) return u;
  return nullptr;
}

}  // namespace

ingame_abstract::stage_ingame_abstract* time_attack_owner(state_owner* in_owner) { return stage_of(in_owner); }

// The last digit of the act picks the wave and the level grows by 50 per act. Act 7 gives two
// MONSTER_DWARF_1 at level 350, act 10 one boss at level 500, and act 11 begins the row again with
// a single MONSTER_DWARF_1 at 550. At MAX_ACT the level is 4999950, which still fits an int.
std::vector<wave_entry> wave_of_act(int in_act) {
  // Without this test act 0 would reach the default case and give a boss of level 0.
  if (in_act < 1) return {};
  const int level = LEVEL_PER_ACT * in_act;
  using me = obj::monster::logic::data::monster_enum;
  switch (in_act % 10) {
    case 1:
    case 2:
      return {{MONSTER_DWARF_1, me::INGAME_TYPE_NORMAL, level}};
    case 3:
    case 4:
    case 5:
      return {{MONSTER_DWARF_2, me::INGAME_TYPE_NORMAL, level}};
    case 6:
    case 7:
      return {{MONSTER_DWARF_1, me::INGAME_TYPE_NORMAL, level}, {MONSTER_DWARF_1, me::INGAME_TYPE_NORMAL, level}};
    case 8:
    case 9:
      return {{MONSTER_DWARF_2, me::INGAME_TYPE_NORMAL, level}, {MONSTER_DWARF_2, me::INGAME_TYPE_NORMAL, level}};
    default:
      // Reached when the act is a multiple of 10. The monster is a boss by its in-game type only:
      // the run data still answers false to is_boss_stage and is_boss_appear_act.
      return {{MONSTER_DWARF_BOSS, me::INGAME_TYPE_BOSS, level}};
  }
}

std::vector<obj::unit::util::unit_deal_data> make_deal_vec() {
  std::vector<obj::unit::util::unit_deal_data> out;
  const auto& pets = logic::battle::battle_manager::getInstance().my_pet_list();
  // No pet list gives an empty result, so the result popup then gets a distance without any deals.
  if (!pets) return out;
  for (const auto& pet : pets->data())
    if (pet) out.emplace_back(pet->unit_type(), pet->index(), pet->total_deal());
  // The sort is stable, so pets with equal deal keep their list order: 5, 9, 5 becomes 9, then the
  // first 5, then the second.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.deal() > b.deal(); });
  return out;
}

// --- intro run ---------------------------------------------------------------------

void state_intro_run::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  auto& bm = logic::battle::battle_manager::getInstance();
  auto& mine = obj::team::util::util_my_team::getInstance();
  speed_ = en::RUN_VEL;
  start_word_clock(SHOW_GAME_START_UI_TIME);
  // execute compares the leader's x with this goal on each frame to tell whether the walk is over.
  goal_x_ = mine.home_pos_x();
  // Whoever started the run has tested the fee; here it is paid.
  ta::dungeon_time_attack_info_manager::getInstance().set_add_time_count(0);
  (void)ta::dungeon_time_attack_manager::getInstance().use_admission_fee(true);
  (void)mine.refresh_pos(false);
  (void)mine.refresh_start_pos_except_hero(true, mine.start_pos_x());
  // Held as a weak reference and locked on each frame, so this state does not keep alive a pet
  // that is released during the walk.
  leader_ = find_leader();
  // A missing bar costs only the profile texts; the run starts all the same.
  if (auto* hud = stage->ui_scene() ? stage->ui_scene()->hud_btm_time_attack() : nullptr) {
    ia::set_dungeon_profile_text(*hud, common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK);
    auto& texts = logic::lang::lang_manager::getInstance();
    using logic::lang::lang_enum;
    const std::string week =
        std::to_string(ta::dungeon_time_attack_info_manager::getInstance().record_this_week()) + "m";
    (void)hud->set_profile_text_btm(logic::lang::lang_manager::fill(
        texts.get_text(lang_enum::DUNGEON_TIME_ATTACK_DESC1), {ui::util::gpu::util::str_html_text(week, "FFFF00")}));
  }
  (void)stage->update_time();
  (void)stage->update_distance();
  bm.set_is_battle_both_side(false);
  (void)stage->controller()->gain_all_reward();
  refresh_speed();
  hub().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void state_intro_run::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b || !stage->controller()) return;
  // The word's clock is advanced before the walk is tested, so it runs on both while the pets walk
  // and while they wait at the goal.
  if (is_start_word_due(in_elapsed))
    if (auto* ui = stage->ui_scene(); ui && ui->game_start()) (void)ui->game_start()->show(GAME_START_FADE_S);
  ia::update_scenery(*stage, in_elapsed);
  const auto leader = leader_.lock();
  // Without a pet there is no leader; the entry refuses an empty party, so this only
  // guards against a party emptied meanwhile.
  if (leader && leader->x() < goal_x_) {
    walk_in_frame(*stage, in_elapsed);
    return;
  }
  // Leaving takes two things: the leader has arrived and the start word has been shown. Pets that
  // arrive early wait here for the word.
  if (did_show_game_start_ui()) b->change_state(en::STATE_RUN);
}

void state_intro_run::exit(state_owner* in_owner) {
  intro_walk_state::exit(in_owner);
  leader_.reset();
}

// --- make monster -----------------------------------------------------------------------

bool state_make_monster::make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) {
  // The old reserve is reset before the wave is queued, and loading starts only when the whole
  // wave is in the queue, so both monsters of act 6 belong to one load. The controller picks the
  // appear state after that load.
  auto* stage = dynamic_cast<stage_dungeon_time_attack*>(in_stage);
  auto* data = stage ? stage->game_data() : nullptr;
  if (!data) return false;
  (void)util_make_monster_.reset_enemy();
  // An act below 1 adds nothing to the reserve, as its wave is empty.
  for (const auto& e : wave_of_act(data->act()))
    (void)util_make_monster_.add_reserve(unit_enum::TEAM_ENEMY, unit_enum::UNIT_TYPE_MONSTER, e.index, e.level, 0, 0, 0,
                                         e.ingame_type, -1, -1, -1, -1, -1);
  return util_make_monster_.load_enemy(stage, in_use_loader);
}

bool state_make_monster::begin_wave(ingame_abstract::stage_ingame_abstract& in_stage) {
  // The static_cast makes no check, so the caller must pass a time-attack stage; make_monster, by
  // contrast, tests its argument with dynamic_cast.
  auto* b = static_cast<stage_dungeon_time_attack&>(in_stage).brain();
  if (!b) return false;
  // The running speed is combined with the game speed once, at the start of the wave.
  scroll_vel_ = logic::battle::battle_manager::getInstance().game_speed_multiply(en::RUN_VEL);
  // True for a wave that directly follows the run; after a won act the previous state is the
  // bridge, and this is false.
  scrolls_ = b->prev_state_type() == en::STATE_RUN;
  return true;
}

// --- monster appear ---------------------------------------------------------------------

void state_monster_appear_again::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  // The enemies are placed WIDTH ahead of the foremost living pet: pets at x 200 and 350 give 350
  // + WIDTH. Because the search starts at 0, a team without a living pet, or with all of them left
  // of 0, counts as standing at 0.
  double front = 0;
  if (auto units = obj::team::util::util_my_team::getInstance().get_unit_vec(true, nullptr, true))
    for (const auto& u : *units)
      if (u && !u->is_dead()) front = std::max(front, static_cast<double>(u->x()));
  (void)obj::team::util::util_enemy_team::getInstance().refresh_pos_when_appear_state(front + logic::enums::WIDTH);
  (void)ns::remove_not_enable_move_items(*stage);
  // The pets turn right, towards the side on which the enemies have just been placed.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) (void)cs->my_team()->set_dir(unit_enum::DIR_RIGHT);
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

void state_monster_appear_again::execute(state_owner* in_owner, double) {
  (void)ia::hand_over_approach(stage_of(in_owner), en::STATE_MONSTER_APPEAR_MOVE, 0, -en::RUN_VEL);
}

void state_monster_appear_move::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  // The time is tested before the move, so the frame that passes the duration moves nothing and
  // only starts the battle. With a duration of 0.5 s and frames of 0.2 s, two frames move and the
  // third, at 0.6, switches.
  if (time_ > duration_) {
    b->set_battle_state();
    return;
  }
  // Enemies, rewards and ground get the same shift, which keeps them in place relative to each
  // other. A negative velocity moves them left: -1000 over 0.016 s is -16.
  const double d = vel_ * in_elapsed;
  auto cs = stage->character_scene();
  if (cs && cs->enemy_team()) (void)cs->enemy_team()->move(d);
  if (const auto& rewards = stage->reward_list()) (void)rewards->move(d);
  (void)stage->controller()->move_land(d);
  // The pets are not shifted by d; they go to their home places by the elapsed time.
  if (cs && cs->my_team()) (void)cs->my_team()->move_home(in_elapsed, false, true, false);
  ia::update_scenery(*stage, in_elapsed);
}

// --- battle --------------------------------------------------------------------------

void state_battle::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  auto* b = stage ? stage->brain() : nullptr;
  // Everything needed is tested before the first change, so a refused entry leaves no half-started
  // battle behind.
  if (!data || !b || !stage->controller()) return;
  // This entry serves a new act as well as a return from the result, so the end check starts
  // afresh each time.
  check_game_end_.reset();
  auto& bm = logic::battle::battle_manager::getInstance();
  bm.set_is_battle_enabled(true);
  auto cs = stage->character_scene();
  if (cs && cs->my_team()) (void)cs->my_team()->battle_start();
  if (cs && cs->enemy_team()) (void)cs->enemy_team()->battle_start();
  // Lowered for the act that now begins, so that a clear noted for an earlier act does not carry
  // over.
  data->set_is_battle_clear(false);
  if (cs && cs->enemy_team()) (void)cs->enemy_team()->find_min_dist_unit(9999);
  (void)stage->controller()->update_land(0, true);
  bm.sort_character_all(-1);
  refresh_speed();
  // Back from the result with added time: an act whose last enemy fell on the time-up
  // frame counts now.
  if (b->prev_state_type() == en::STATE_RESULT) (void)check_clear(stage);
}

void state_battle::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  if (!data || !stage->controller()) return;
  (void)data->add_time(in_elapsed);
  (void)stage->update_game(in_elapsed, true);
  // The units have already acted for this whole frame, and the clock is tested before the clear.
  // With 299.99 s used, a frame of 0.02 s gives 300.01 and ends the run, even if the last enemy
  // fell in that frame.
  if (data->is_times_up()) {
    (void)set_result(stage);
    return;
  }
  // The end check is timed by the hub's elapsed time, whereas the run's clock is fed with
  // in_elapsed.
  if (check_game_end_.update(hub().elapsed_time(), data->is_game_end_ing())) (void)check_clear(stage);
}

bool state_battle::check_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* c = in_stage ? in_stage->controller() : nullptr;
  // set_clear changes the run, so it must come last and be reached only when is_clear has agreed.
  return c && c->is_clear(false) && set_clear(in_stage);
}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_time_attack*>(in_stage);
  // The controller also calls this method directly, without the is_clear test of check_clear. A
  // null from win_act stops here, before the distance text and the bridge.
  auto* b = ia::win_act(stage, true);
  if (!b) return false;
  (void)stage->update_distance();
  // The bridge is told which state follows it; the next wave is then built from the act held in
  // the run data at that time.
  return b->set_bridge_state(en::STATE_MAKE_MONSTER, NEXT_ACT_BRIDGE_S);
}

bool state_battle::set_result(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  return b && b->change_state(en::STATE_RESULT);
}

// --- result ----------------------------------------------------------------------------

void state_result::enter(state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  if (!data || !stage->controller()) return;
  ta::dungeon_time_attack_manager::getInstance().set_is_run_in_result(true);
  refresh_speed();
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
  auto& record = ta::dungeon_time_attack_info_manager::getInstance();
  // The act in progress counts even though it was not won: time running out in act 12 gives a
  // distance of 12.
  const int distance = data->act();
  // The ranking hears of a run only if it beats both records: with a best of 20 and 12 this week,
  // 15 is not sent. The test has to come before set_record, because afterwards the records could
  // already hold this distance.
  if (distance > record.record_max() && distance > record.record_this_week())
    (void)logic::services::ranking().ranking_time_attack_set(distance);
  (void)record.set_record(distance, 1);
  ta::dungeon_time_attack_result_data arg{distance, make_deal_vec()};
  // A popup that fails to open is only traced; the record has been set by then, and the save below
  // still runs.
  if (!ui::popup::gpu::popup_manager::getInstance().show(
          common_lib::popup::popup_enums::POPUP_DUNGEON_TIME_ATTACK_RESULT, arg))
    platform::trace(stage->tag(), "the time-attack result popup did not open");
  (void)stage->controller()->save_basic_info();
}

void state_result::execute(state_owner* in_owner, double in_elapsed) {
  // Only the scenery moves on here. Neither add_time nor update_game is called, so clock and
  // battle stand still while the result is shown.
  if (auto* stage = stage_of(in_owner)) ia::update_scenery(*stage, in_elapsed);
}

void state_result::exit(state_owner*) { ta::dungeon_time_attack_manager::getInstance().set_is_run_in_result(false); }

// Lowers the same flag as exit, so that it does not stay set when the state is torn down with the
// result still showing.
void state_result::dispose() { ta::dungeon_time_attack_manager::getInstance().set_is_run_in_result(false); }

}  // namespace vesk::stages::dungeon_time_attack::state

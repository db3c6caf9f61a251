/*
 * Runs a small battle from stage build to exit and records in log() what happened, so that a test
 * can read it afterwards. The stage builds its scenery lists in init_contents, then completes the
 * load and shows itself. The brain's states drive the rest: the intro moves on to making enemies,
 * the controller's loaded hook moves on to the battle, and set_clear goes through the bridge to
 * either the next wave or the clear state, which takes the reward and exits. States reach the run
 * data and the scenery through the stage that owns them.
 */
#include "test_kind.h"

#include "common_lib/state/state.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/util/timeout_obj.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_enum.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/field/field_enum.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"
#include "stages/ingame_abstract/util/util_make_monster.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace stage_kind_test {

namespace {

namespace vs = vesk::common_lib::state;
namespace scene_enum = ia::scene::scene_enum;

// Null when the owner is null or is not a test_stage, which is why the states check the result
// before using it.
test_stage* stage_of(vs::state_owner* in_owner) { return dynamic_cast<test_stage*>(in_owner); }

// Walks in: the heroine on the field, then the first wave.
class state_intro : public vs::state {
 public:
  void enter(vs::state_owner* in_owner) override {
    auto* stage = stage_of(in_owner);
    if (!stage) return;
    log().steps.push_back("start");
    // Optional. It runs before the state change, so that whatever the test puts on the field is
    // there when the first enemies are reserved.
    if (log().on_hero) log().on_hero();
    stage->brain_abstract()->set_make_monster_state();
  }
  void execute(vs::state_owner*, double) override {}
  void exit(vs::state_owner*) override {}
  void dispose() override {}
};

// Reserves the act's enemies; the controller's hook starts the battle once all are in.
class state_make_monster : public vs::state {
 public:
  void enter(vs::state_owner* in_owner) override {
    auto* stage = stage_of(in_owner);
    if (!stage) return;
    auto* data = stage->game_data_abstract();
    ia::util::util_make_monster maker;
    maker.reset_enemy();
    const int count = data->current_act_appear_enemy_count();
    // i % 5 runs from 0 to 4 and wraps: in an act of six enemies the sixth (i = 5) gets 0 again,
    // like the first.
    for (int i = 0; i < count; ++i) maker.add_reserve(2, 2, i % 5, 5, 0, 0, 0, -1, -1, -1, -1, 0, -1);
    maker.load_enemy(stage, true);
  }
  void execute(vs::state_owner* in_owner, double in_elapsed) override {
    // update_game does not run in this state, so the background is advanced here to keep it moving
    // between waves.
    if (auto* stage = stage_of(in_owner)) stage->update_bg(in_elapsed);
  }
  void exit(vs::state_owner*) override {}
  void dispose() override {}
};

// The fight: the kind's frame work; the controller decides the clear from the deaths.
class state_battle : public vs::state {
 public:
  void enter(vs::state_owner* in_owner) override {
    auto* stage = stage_of(in_owner);
    if (!stage) return;
    // set_clear leaves this flag true, so it has to be lowered again before the next act's fight.
    stage->game_data_abstract()->set_is_battle_clear(false);
    if (auto cs = stage->character_scene()) {
      if (cs->my_team()) cs->my_team()->battle_start();
      if (cs->enemy_team()) cs->enemy_team()->battle_start();
    }
    // Sent after both teams have started, so that listeners find them already in battle.
    vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED);
  }
  void execute(vs::state_owner* in_owner, double in_elapsed) override {
    auto* stage = stage_of(in_owner);
    if (!stage) return;
    // Added before the update, so the frame in which the last enemy falls still counts.
    log().battle_time += in_elapsed;
    auto* data = stage->game_data_abstract();
    // Latched: one frame that sees the game ending is enough, and later frames do not lower the
    // flag.
    if (data && data->is_game_end_ing()) log().saw_slow_motion = true;
    stage->update_game(in_elapsed, true);
  }
  void exit(vs::state_owner*) override {}
  void dispose() override {}
};

// Pays what was gathered, saves and leaves for the lobby.
class state_clear : public vs::state {
 public:
  void enter(vs::state_owner* in_owner) override {
    auto* stage = stage_of(in_owner);
    if (!stage) return;
    // The reward comes from the stage's run data, so it is taken before the request that makes the
    // stage leave.
    stage->game_data_abstract()->take_reward();
    vesk::logic::game::game_etc_manager::getInstance().exit_ingame(0);
  }
  void execute(vs::state_owner*, double) override {}
  void exit(vs::state_owner*) override {}
  void dispose() override {}
};

// A fixed scenery plan: background, field, fog and rain are the same whatever level is asked for.
// The level is stored but chooses nothing, and the flag is ignored.
class test_planner : public ia::util::util_bg_manager_abstract {
 public:
  bool refresh(int in_stage_lv, bool) override {
    stage_lv_ = in_stage_lv;
    bg_type_ = static_cast<int>(ia::bg::bg_enum::TYPE_NORMAL_1);
    field_type_ = static_cast<int>(ia::field::field_enum::TYPE_NORMAL_1);
    bg_deco_type_ = 0;
    bg_effect_type_ = static_cast<int>(ia::bg_effect::bg_effect_enum::TYPE_FOG);
    bg_particle_type_ = 1;  // rain
    return true;
  }
};

// Coins of one kill's worth fly out of every dead enemy.
class test_reward : public ia::util::util_reward_abstract {
 public:
  bool make_reward_after_monster_dead(ia::stage_ingame_abstract* in_stage, double in_x, double in_y, double in_offset,
                                      bool, int, int) override {
    return make_reward_gold(in_stage, in_x, in_y, 2, in_offset, false, true);
  }
};

}  // namespace

// One log for the whole process, so it outlives the stage. Counters and steps also carry over from
// one run to the next unless a test assigns a fresh kind_log.
kind_log& log() {
  static kind_log l;
  return l;
}

// --- run data ------------------------------------------------------------------------

bool test_game_data::reset() {
  // The base resets first, so that the kind's numbers hold whatever the base sets. If it fails,
  // they are not applied and the failure is passed on.
  if (!game_data_abstract::reset()) return false;
  set_enemy_count(ENEMY_COUNT);
  set_max_act(ENEMY_COUNT);
  set_gold_per_unit(GOLD_PER_KILL);
  return true;
}

// --- brain ---------------------------------------------------------------------------

bool test_brain::init_game_data() {
  set_game_data(std::make_shared<test_game_data>());
  return true;
}

// Makes a new state for each of the types 0 to 5, the range that init_state registers through
// STATE_COUNT (6). A further type needs both a case here and a higher STATE_COUNT; an unlisted
// type gives null.
test_brain::state_ptr test_brain::make_state(int in_type) {
  switch (in_type) {
    case IDLE:
      return std::make_shared<ia::state::state_idle>();
    case BATTLE:
      return std::make_shared<state_battle>();
    case MAKE_MONSTER:
      return std::make_shared<state_make_monster>();
    case BRIDGE:
      return std::make_shared<ia::state::state_bridge>();
    case INTRO:
      return std::make_shared<state_intro>();
    case CLEAR:
      return std::make_shared<state_clear>();
    default:
      return nullptr;
  }
}

// Null when nothing is held under BRIDGE or when the state there is of another type.
std::shared_ptr<ia::state::state_bridge> test_brain::get_bridge_state() const {
  return std::dynamic_pointer_cast<ia::state::state_bridge>(get_state(BRIDGE));
}

// --- controller ------------------------------------------------------------------------

void test_controller::init_util_reward() { set_util_reward(std::make_shared<test_reward>()); }

// The planner is initialised before it is handed over, so the controller does not receive one that
// is not set up.
void test_controller::init_util_bg_manager() {
  auto planner = std::make_shared<test_planner>();
  planner->init();
  set_util_bg_manager(planner);
}

// Turns the end of enemy loading into the start of the fight. Answers false when there is no stage
// or brain, or when the brain refuses the change.
bool test_controller::process_after_all_reserved_unit_loaded() {
  auto* brain = stage() ? stage()->brain_abstract() : nullptr;
  return brain && brain->set_battle_state();
}

// Ends the current act and picks what follows. With act() at 1 it logs "clear act 1", raises the
// act to 2 and only then asks is_stage_clear, so the answer takes the finished act into account:
// the bridge leads to CLEAR if it is true, to MAKE_MONSTER if not.
bool test_controller::set_clear() {
  auto* brain = stage() ? stage()->brain_abstract() : nullptr;
  auto* data = stage() ? stage()->game_data_abstract() : nullptr;
  // Outside the battle state nothing is counted or advanced, so a repeated call while the bridge
  // is current cannot skip an act.
  if (!brain || !data || !brain->is_battle_mode()) return false;
  ++log().clears;
  log().steps.push_back("clear act " + std::to_string(data->act()));
  log().speed_at_last_kill = data->game_speed();
  data->set_act(data->act() + 1);
  data->set_is_battle_clear(true);
  if (data->is_stage_clear()) return brain->set_bridge_state(CLEAR, 1);
  return brain->set_bridge_state(MAKE_MONSTER, 0.1);
}

// Counted before the base handles it, so a request that ends up playing nothing is counted too.
void test_controller::onPlayBgm() {
  ++log().bgm_calls;
  controller_abstract::onPlayBgm();
}

// --- stage ---------------------------------------------------------------------------------

void test_stage::init() {
  stage_ingame_abstract::init();
  // The rest of the start is put off through the stage's timer instead of running inside init.
  // Without a timer object it is not scheduled here.
  if (auto* t = timeout_obj()) t->set_timeout([this] { init_internal(); }, 10);
}

bool test_stage::init_brain() {
  // The brain is given a plain pointer back to the stage; a shared one would let the two keep each
  // other alive.
  set_brain(std::make_shared<test_brain>(this));
  return true;
}

bool test_stage::init_controller() {
  set_controller(std::make_shared<test_controller>(this));
  return true;
}

bool test_stage::init_contents() {
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_ = ia::bg::bg_list_abstract::create();
  add_to_scene(scene_enum::SCENE_BG, bg_);
  // The base decoration list: it answers "loading" yet holds nothing to load.
  bg_deco_ = ia::bg_deco::bg_deco_list_abstract::create();
  add_to_scene(scene_enum::SCENE_BG_DECO, bg_deco_);
  field_ = ia::field::field_list_abstract::create();
  add_to_scene(scene_enum::SCENE_FIELD, field_);
  bg_effect_ = ia::bg_effect::bg_effect_list_abstract::create();
  add_to_scene(scene_enum::SCENE_BG_EFFECT, bg_effect_);
  // The weather of the decoration layer, announced as the kinds' decoration scenes do.
  vesk::logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(
      std::dynamic_pointer_cast<vesk::platform::display_object_container>(bg_deco_), false);
  // The four lists are in place and the stage has not yet been shown by the check below, so a test
  // can still adjust the contents here.
  if (log().on_contents) log().on_contents();
  return check_complete_load();
}

// Answers false and leaves the stage unshown until both the normal and the atlas loads are done.
bool test_stage::check_complete_load() {
  if (!loaded_normal() || !loaded_atlas()) return false;
  complete_load();
  show();
  return true;
}

bool test_stage::reset_rect_pos() {
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(230);
  etc.set_ground_pos_y_min(400);
  return true;
}

// One battle frame. Both teams are updated before the bullets, so bullets meet the units as this
// frame left them. The cooltime flag reaches only the UI and the teams, and the results of the
// single updates are ignored.
bool test_stage::update_game(double in_elapsed, bool in_need_update_cooltime) {
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  update_bg_effect(in_elapsed);
  if (auto* c = controller()) c->update_land(in_elapsed, false);
  return true;
}

// A zero step or a missing list answers false without an update, so a call before init_contents or
// after dispose does no harm to the list.
bool test_stage::update_bg(double in_elapsed) { return in_elapsed != 0 && bg_ && bg_->update(in_elapsed); }

bool test_stage::update_bg_effect(double in_elapsed) {
  return in_elapsed != 0 && bg_effect_ && bg_effect_->update(in_elapsed);
}

bool test_stage::reset() {
  if (!stage_ingame_abstract::reset()) return false;
  if (bg_) bg_->reset();
  if (bg_effect_) bg_effect_->reset();
  return true;
}

// The scenery is disposed before the base part. Lists that were not made are null and skipped, and
// the pointers are dropped afterwards, so a second call goes straight to the base.
void test_stage::dispose() {
  for (auto* list : std::initializer_list<vesk::platform::display_object*>{bg_.get(), bg_deco_.get(), field_.get(),
                                                                           bg_effect_.get()})
    if (list) list->dispose();
  bg_.reset();
  bg_deco_.reset();
  field_.reset();
  bg_effect_.reset();
  stage_ingame_abstract::dispose();
}

}  // namespace stage_kind_test

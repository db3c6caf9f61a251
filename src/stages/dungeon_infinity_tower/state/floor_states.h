#pragma once
// The nine floor states of the tower's brain (the idle and bridge states are the
// framework's). A floor: the party runs in, fights one act, and on a clear the floor's
// reward is granted, the record moves one floor up and the party runs off to the right
// before the result popup; going on makes the next floor's enemies, slides the scenery
// down one floor and starts again. A lost floor runs the party off to the left and
// offers a retry or the world. Each state is made once by the brain; its owner is the
// tower stage (any other owner does nothing).
#include <memory>

#include "common_lib/state/state.h"
#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_infinity_tower::state {

using common_lib::state::state_owner;
using ingame_abstract::state::quiet_state;

// The tower stage of an owner; null for any other owner.
ingame_abstract::stage_ingame_abstract* tower_owner(state_owner* in_owner);

// The party runs in from the left to a fifth of the screen; the start word shows on the
// way.
class state_intro_run : public ingame_abstract::state::intro_walk_state {
 public:
  static constexpr double SHOW_WORD_TIME = 0.1;
  static constexpr double WORD_FADE_S = 1;
  static constexpr double HERO_START_X = -100;
  static constexpr double HERO_GOAL_RATIO = 0.2;
  static constexpr double ENEMY_OFFSET_X = 200;

  state_intro_run() : intro_walk_state(&tower_owner) {}
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;
  // Set by the climb, which has placed the enemies already.
  void set_did_refresh_enemy_pos(bool in_v) { did_refresh_enemy_pos_ = in_v; }

 private:
  bool did_refresh_enemy_pos_ = false;
};

// The battle of the floor's one act; its win marks the battle won and shows the floor
// with the clear word.
class state_battle : public ingame_abstract::state::run_battle_state {
 public:
  state_battle();
};

// Each floor's enemies are made on a reset stage.
class state_make_monster : public ingame_abstract::state::wave_make_state {
 public:
  // Real seconds after which a floor whose enemies never arrived is made again.
  static constexpr double REBUILD_AFTER_S = 30;
  static constexpr const char* MAKE_ERROR = "[dungeon_infinity_tower state_make_monster] make monster error!";

  state_make_monster() : wave_make_state(&tower_owner, REBUILD_AFTER_S, nullptr, MAKE_ERROR) {}
  // The current floor's enemies (make_floor).
  bool make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) override;
  // Reserves floor in_floor's enemies and has them made (through the asset loader when
  // asked); false when nothing could be reserved.
  bool make_floor(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader, int in_floor);

 private:
  bool begin_wave(ingame_abstract::stage_ingame_abstract& in_stage) override;
};

class state_stage_clear : public quiet_state {
 public:
  static constexpr double BRIDGE_S = 0.5;

  void enter(state_owner* in_owner) override;
};

// How far past the screen's right the party walks off after a floor.
inline constexpr double WALK_OFF_MARGIN = 50;

using state_stage_clear_move =
    ingame_abstract::state::clear_walk_state<&tower_owner, dungeon_infinity_tower_enum::RUN_VEL, WALK_OFF_MARGIN,
                                             dungeon_infinity_tower_enum::STATE_RESULT>;

class state_result : public ingame_abstract::state::scenery_state<&tower_owner> {
 public:
  void enter(state_owner* in_owner) override;
};

class state_stage_move : public quiet_state {
 public:
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;
  double distance() const { return distance_; }

 private:
  double distance_ = 0;
};

class state_stage_fail : public quiet_state {
 public:
  static constexpr double FAIL_WORD_FADE_S = 0.7;
  static constexpr double BRIDGE_S = 0.5;

  void enter(state_owner* in_owner) override;
};

class state_stage_fail_move : public ingame_abstract::state::timed_state {
 public:
  static constexpr double OFF_SCREEN_X = -50;

  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;
  bool did_show_popup() const { return did_show_popup_; }

 private:
  void show_fail_popup();

  double duration_ = 0;
  bool did_show_popup_ = false;
  bool did_see_popup_ = false;
  // Set by either button of the fail popup; a close without one leaves for the world.
  std::shared_ptr<bool> did_choose_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::state

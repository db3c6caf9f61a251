#pragma once
// The act states every act dungeon's brain shares (the idle and bridge states are the
// framework's). A run: the party walks in and the entry fee is taken; every act shows
// its number, makes the act's enemies (the kind's), brings them in from the right and
// fights them, after the kind's boss pause where it has one; between acts the party is
// healed by the kind's share and lined up again; after the last act the party walks off
// and the dungeon result popup shows what was gathered. A fallen party ends the run with
// "FAIL" and the same popup. Everything gathered is granted when the run ends, by clear
// or by fail. Each state is made once by the brain; its owner is an act dungeon stage
// (any other owner does nothing).
#include <memory>

#include "common_lib/state/state.h"
#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::act_dungeon::state {

using common_lib::state::state_owner;

using act_state = ingame_abstract::state::quiet_state;

// The act dungeon stage of an owner; null for any other owner.
ingame_abstract::stage_ingame_abstract* act_owner(state_owner* in_owner);

// The party walks in at the run speed to its home line; the entry fee is paid as it
// starts.
class state_intro_run : public ingame_abstract::state::intro_walk_state {
 public:
  state_intro_run() : intro_walk_state(&act_owner) {}
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;

 private:
  bool did_leave_ = false;
};

// The act's number shows as the party walks on into it.
void show_act_word(ingame_abstract::stage_ingame_abstract& in_stage);

// Seconds of the walk on into an act.
inline constexpr double WALK_ON_S = 0.3;
// How far past the screen's right the party walks off after the last act.
inline constexpr double WALK_OFF_MARGIN = 50;

using state_run =
    ingame_abstract::state::walk_on_step<&act_owner, act_dungeon_enum::RUN_VEL, WALK_ON_S, &show_act_word>;

class state_make_monster : public ingame_abstract::state::wave_make_state {
 public:
  // Real seconds after which an act whose monsters never arrived is made again.
  static constexpr double DURATION = 20;

  state_make_monster() : wave_make_state(&act_owner, DURATION, "reset_make_monster", "") {}
  // Reserves the current act's enemies (the stage's) and has them made, through the
  // asset loader when asked; false when the act has none or nothing could be reserved.
  bool make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) override;

 private:
  // The field scrolls at the run speed while the act's enemies are made.
  bool begin_wave(ingame_abstract::stage_ingame_abstract& in_stage) override;
  // The stage's own text.
  const char* make_error(const ingame_abstract::stage_ingame_abstract& in_stage) const override;
};

using state_monster_appear = ingame_abstract::state::wave_appear_step<&act_owner, act_dungeon_enum::RUN_VEL,
                                                                      act_dungeon_enum::STATE_MONSTER_APPEAR_MOVE>;

// The approach ends in the kind's boss pause before a boss act's battle, where the kind
// has one.
class state_monster_appear_move : public ingame_abstract::state::wave_approach_step<&act_owner> {
 public:
  void execute(state_owner* in_owner, double in_elapsed) override;
};

// The battle: the camera resets and the characters sort as it starts; a won act that is
// not the last regroups in the kind's reset formation state.
class state_battle : public ingame_abstract::state::run_battle_state {
 public:
  state_battle();
};

class state_reset_formation : public ingame_abstract::state::timed_state {
 public:
  static constexpr double DURATION = 1;

  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;
};

class state_stage_clear : public act_state {
 public:
  static constexpr double BRIDGE_S = 0.5;

  void enter(state_owner* in_owner) override;
};

using state_stage_clear_move =
    ingame_abstract::state::clear_walk_state<&act_owner, act_dungeon_enum::RUN_VEL, WALK_OFF_MARGIN,
                                             act_dungeon_enum::STATE_RESULT>;

class state_result : public ingame_abstract::state::scenery_state<&act_owner> {
 public:
  void enter(state_owner* in_owner) override;
};

class state_stage_fail : public ingame_abstract::state::timed_state {
 public:
  static constexpr double FAIL_WORD_FADE_S = 0.7;
  // Real seconds before the result popup.
  static constexpr double DURATION = 1;

  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;

 private:
  bool did_show_result_ = false;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::state

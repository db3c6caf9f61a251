#pragma once
// What the run states of the battle kinds share (the act dungeons, the infinity tower,
// the time attack and the normal dungeons): a state base that does nothing unless it
// says so, the battle state of a run that the periodic end check decides, and the small
// steps several kinds' states take alike. Each kind keeps its own states, numbers and
// stage; these pieces only do what those states did alike.
#include <nlohmann/json.hpp>

#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"

namespace vesk::stages::ingame_abstract {
class controller_abstract;
class game_data_abstract;
class stage_ingame_abstract;
}  // namespace vesk::stages::ingame_abstract
namespace vesk::stages::ingame_abstract::game_ui::hud {
class hud_btm_abstract;
}

namespace vesk::stages::ingame_abstract::state {

// A state that does nothing unless it says so.
class quiet_state : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner*) override {}
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

// The battle of a run: each frame the kind's battle frame, then the periodic end check;
// a lost battle goes to set_fail, else a won one to set_clear. On exit the battles stop,
// the run data's end flag is cleared and the speed refreshed.
class run_battle_state : public quiet_state {
 public:
  // The kind's stage of an owner (null for any other owner: the state does nothing).
  using stage_of_fn = stage_ingame_abstract* (*)(common_lib::state::state_owner*);
  // The kind's battle frame on its stage.
  using frame_fn = void (*)(stage_ingame_abstract&, double);

  static constexpr double CLEAR_BRIDGE_S = 1;
  static constexpr double CLEAR_WORD_FADE_S = 1;

  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  virtual bool set_clear(stage_ingame_abstract* in_stage) = 0;
  // Changes to the kind's fail state; false without the stage or its brain.
  bool set_fail(stage_ingame_abstract* in_stage);

 protected:
  run_battle_state(stage_of_fn in_stage_of, frame_fn in_frame, int in_fail_state)
      : stage_of_(in_stage_of), frame_(in_frame), fail_state_(in_fail_state) {}

  stage_ingame_abstract* battle_stage(common_lib::state::state_owner* in_owner) const { return stage_of_(in_owner); }

  util::util_check_game_end check_game_end_;

 private:
  stage_of_fn stage_of_;
  frame_fn frame_;
  int fail_state_;
};

// The kind's stage of an owner and its battle frame, for run_battle_state: Stage is the
// kind's stage class, whose update_game runs the frame.
template <class Stage>
stage_ingame_abstract* owner_as(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<Stage*>(in_owner);
}
template <class Stage>
void battle_frame_of(stage_ingame_abstract& in_stage, double in_elapsed) {
  static_cast<Stage&>(in_stage).update_game(in_elapsed, true);
}

// The set-up of a wave's approach at VEL_OFFSET of the run speed; duration_ is the time
// the approach takes.
class wave_appear_state : public quiet_state {
 public:
  static constexpr double VEL_OFFSET = 0.7;

  double duration() const { return duration_; }

 protected:
  double duration_ = 0;
};

// The approach of a wave over the duration and at the velocity the set-up hands over;
// time_ counts the approach.
class wave_approach_state : public quiet_state {
 public:
  void set_duration(double in_v) { duration_ = in_v; }
  void set_vel(double in_v) { vel_ = in_v; }
  double duration() const { return duration_; }

 protected:
  double time_ = 0;
  double duration_ = 0;
  double vel_ = 0;
};

// A boss pause: STEP1_DURATION battle seconds after its start the boss word shows, and
// STEP2_DURATION after that the pause is over.
class boss_pause_state : public quiet_state {
 public:
  static constexpr double STEP1_DURATION = 1.5;
  static constexpr double STEP2_DURATION = 2;

 protected:
  void start_pause() {
    time_ = 0;
    step_ = 0;
  }
  // Counts a frame; true on every frame once the pause is over (the battle is due).
  bool is_pause_over(stage_ingame_abstract& in_stage, double in_elapsed);

 private:
  double time_ = 0;
  int step_ = -1;
};

// The run's gathered rewards in the form the result popups read: type, index, value and
// ratio of each.
nlohmann::json gained_rewards_json(const game_data_abstract& in_data);

// The background and its effects move on by a frame.
void update_scenery(stage_ingame_abstract& in_stage, double in_elapsed);

// "Dungeon: {name}" on the bottom bar's profile line, from dungeon in_dungeon_id's record.
void set_dungeon_profile_text(game_ui::hud::hud_btm_abstract& in_hud, int in_dungeon_id);

// The field scrolls by in_dx: the land and the rewards lying on it.
void scroll_field(stage_ingame_abstract& in_stage, double in_dx);

// A frame of the party's walk between acts: the field scrolls by in_dx, the ui scene
// and the background move on.
void walk_on_frame(stage_ingame_abstract& in_stage, double in_dx, double in_elapsed);

// Before the party walks on: the player side's field objects that cannot walk die and
// every reward on the field is gathered.
void clear_field_for_walk(stage_ingame_abstract& in_stage);

// The fight starts: battles on and both sides started when both are on the field, and
// the skill bar refreshed.
void start_battle(stage_ingame_abstract& in_stage);

// The fight stops: battles off, the run data's end flag cleared (with a stage), and the
// speed refreshed.
void end_battle(stage_ingame_abstract* in_stage);

// A won act: the party walks on, the shots in the air vanish and the act moves one up.
void advance_act(stage_ingame_abstract& in_stage, game_data_abstract& in_data);

// The wave's approach at in_vel: the player side is sent home in the time the enemies
// take from their start to their home line, and the enemies stand at their start.
// Returns that time.
double start_wave_approach(double in_vel);

// The wave has arrived: the enemies stand idle and the boss, where there is one, keeps
// where it stands as its home.
void settle_wave(stage_ingame_abstract* in_stage);

// The rebuild watchdog of a wave whose monsters never arrived: io_time counts real
// seconds; once past in_after_s it starts again and the enemy side's items and
// reservations are cleared. True then (the caller makes the wave again).
bool is_wave_rebuild_due(stage_ingame_abstract& in_stage, double& io_time, double in_after_s);

// A lost run's stop: touches off, the shots and skill objects gone, the HUD hidden, the
// enemies hidden and the party facing left.
void freeze_lost_run(stage_ingame_abstract& in_stage, controller_abstract& in_controller);

// After a lost run's word: the character layer darkens, the speed refreshes and the
// stat popup goes.
void darken_lost_run();

// The skill objects left on the field go (through the stage's controller); nothing
// without the stage or its controller.
void reset_skill_objects(stage_ingame_abstract* in_stage);

// The walk off after a clear: the scenery moves on and the party walks right by in_vel
// per second until all of it is right of the screen's width plus in_margin, then the
// brain changes to in_next_state. Nothing without the stage or its brain.
void walk_off_after_clear(stage_ingame_abstract* in_stage, double in_elapsed, double in_vel, double in_margin,
                          int in_next_state);

// The kind's stage of a state's owner: null for an owner of any other kind, and the
// state then does nothing.
using owner_stage_fn = stage_ingame_abstract* (*)(common_lib::state::state_owner*);

// The walk off after a clear as a state: each frame walk_off_after_clear at Vel into
// NextState, until the party is Margin past the screen's right; on exit the skill objects
// left on the field go.
template <owner_stage_fn StageOf, double Vel, double Margin, int NextState>
class clear_walk_state : public quiet_state {
 public:
  static constexpr double OFF_SCREEN_MARGIN = Margin;

  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override {
    walk_off_after_clear(StageOf(in_owner), in_elapsed, Vel, Margin, NextState);
  }
  void exit(common_lib::state::state_owner* in_owner) override { reset_skill_objects(StageOf(in_owner)); }
};

// A state whose frames only move the scenery on (the wait under a result popup).
template <owner_stage_fn StageOf>
class scenery_state : public quiet_state {
 public:
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override {
    if (auto* stage = StageOf(in_owner)) update_scenery(*stage, in_elapsed);
  }
};

// The walk-in of a dungeon kept in the story records (the dragon hunt, the trial) at
// stored level in_lv: a replay (a level above 1) pays its entry here, the screen that
// started it having tested the fee; the party lines up (the heroine at in_hero_x on the
// ground line, every other living unit in a row of its band, sky or ground, that starts
// at her x, each its width + in_gap further left than the one before); the bottom bar
// names the dungeon.
void begin_story_dungeon_intro(stage_ingame_abstract& in_stage, int in_lv, int in_dungeon_id, double in_hero_x,
                               double in_gap);

// The walk-in's end: a first run (level 1) outside the tutorial in_tutorial starts the
// dungeon's cooldown; the music plays, the ui shows and both sides fight.
void finish_story_dungeon_intro(stage_ingame_abstract& in_stage, int in_lv, int in_dungeon_id, int in_tutorial);

}  // namespace vesk::stages::ingame_abstract::state

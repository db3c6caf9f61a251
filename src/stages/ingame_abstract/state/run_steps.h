#pragma once
// What the run states of the battle kinds share (the act dungeons, the infinity tower,
// the time attack and the normal dungeons): a state base that does nothing unless it
// says so and one that counts its time, the walk-in at a run's start, the battle of a run
// that the periodic end check decides, the walk on between waves, the making of a wave,
// its appearance and approach, and the small steps several kinds' states take alike.
// Each kind keeps its own states, numbers and stage; these pieces only do what those
// states did alike.
#include <nlohmann/json.hpp>

#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::ingame_abstract {
class brain_abstract;
class controller_abstract;
class game_data_abstract;
class stage_ingame_abstract;
}  // namespace vesk::stages::ingame_abstract
namespace vesk::stages::ingame_abstract::game_ui::hud {
class hud_btm_abstract;
}

namespace vesk::stages::ingame_abstract::state {

// The kind's stage of a state's owner: null for an owner of any other kind, and the
// state then does nothing.
using owner_stage_fn = stage_ingame_abstract* (*)(common_lib::state::state_owner*);

// A state that does nothing unless it says so.
class quiet_state : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner*) override {}
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

// A state that counts its own time in time_ (each state starts and counts it its way).
class timed_state : public quiet_state {
 protected:
  double time_ = 0;
};

// The party's walk-in at a run's start. The kind sets speed_ (its walk speed) and goal_x_
// (where the walk ends) as it enters; walk_in_frame moves the party a frame's step, at
// most MAX_STEP, and scrolls the land back as far. Where the kind shows a start word,
// start_word_clock sets its delay on enter and is_start_word_due counts the frames in
// time_, true once, on the frame the word is due. On exit the ui shows, unless the kind
// found the entry refused.
class intro_walk_state : public timed_state {
 public:
  static constexpr double MAX_STEP = 100;

  void exit(common_lib::state::state_owner* in_owner) override;
  bool did_show_game_start_ui() const { return did_show_game_start_ui_; }
  double show_game_start_ui_time() const { return show_game_start_ui_time_; }
  // The entry fee was refused: the run does not start and the stage leaves.
  bool is_refused() const { return is_refused_; }

 protected:
  explicit intro_walk_state(owner_stage_fn in_stage_of) : stage_of_(in_stage_of) {}

  // The clock starts: the word is due in_delay battle seconds (divided by the game
  // speed) from now.
  void start_word_clock(double in_delay);
  bool is_start_word_due(double in_elapsed);
  void walk_in_frame(stage_ingame_abstract& in_stage, double in_elapsed);

  double speed_ = 0;
  double goal_x_ = 0;
  bool is_refused_ = false;

 private:
  owner_stage_fn stage_of_;
  double show_game_start_ui_time_ = 0;
  bool did_show_game_start_ui_ = false;
};

// What every run's battle holds: the periodic end check, and on exit (end_battle) the
// battles stop, the run data's end flag is cleared and the speed refreshed.
class battle_state : public quiet_state {
 public:
  void exit(common_lib::state::state_owner* in_owner) override;

 protected:
  explicit battle_state(owner_stage_fn in_stage_of) : stage_of_(in_stage_of) {}

  stage_ingame_abstract* battle_stage(common_lib::state::state_owner* in_owner) const { return stage_of_(in_owner); }

  util::util_check_game_end check_game_end_;

 private:
  owner_stage_fn stage_of_;
};

// The battle of a run. On enter (with the stage's run data and controller) the end check
// starts over, the fight starts, the kind's own start steps run and the speed refreshes.
// Each frame the kind's battle frame, then the periodic end check: a lost battle goes to
// set_fail, else a won one to set_clear; on exit battle_state's end.
class run_battle_state : public battle_state {
 public:
  // The kind's battle frame on its stage.
  using frame_fn = void (*)(stage_ingame_abstract&, double);

  // What one kind's battle does its own way.
  struct kind {
    owner_stage_fn stage_of;
    frame_fn frame;
    // Where a lost battle goes, and where the bridge after the last act's win goes.
    int fail_state;
    int clear_state;
    // Whether a won act sets the run data's battle-won flag.
    bool marks_battle_clear;
    // The kind's steps right after the fight starts; null for none.
    void (*on_start)(stage_ingame_abstract&);
    // Where the bridge after a won act that is not the last goes.
    int (*next_act_state)(const stage_ingame_abstract&);
    // The kind's clear word after the last act.
    void (*show_clear_word)(stage_ingame_abstract&, const game_data_abstract&);
  };

  static constexpr double CLEAR_BRIDGE_S = 1;
  static constexpr double CLEAR_WORD_FADE_S = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  // A won act (win_act): before the last act's end a bridge of CLEAR_BRIDGE_S to the
  // kind's next act state; after it the enemies hide, the kind's clear word shows and the
  // bridge goes to the clear state. False without the kind's stage, its run data or brain.
  bool set_clear(stage_ingame_abstract* in_stage);
  // Changes to the kind's fail state; false without the stage or its brain.
  bool set_fail(stage_ingame_abstract* in_stage);

 protected:
  explicit run_battle_state(const kind& in_kind) : battle_state(in_kind.stage_of), kind_(in_kind) {}

 private:
  kind kind_;
};

// A won act: advance_act, and where in_marks_battle_clear the run data's battle-won flag
// is set. Returns the stage's brain to go on with; null, and nothing done, without the
// stage, its run data or its brain.
brain_abstract* win_act(stage_ingame_abstract* in_stage, bool in_marks_battle_clear);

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

// The party's walk on to the next wave: on enter (with the kind's stage, its run data and
// controller) time_ starts, the field is cleared for the walk and the kind's own start
// step runs; each frame (with the stage's brain and controller) walk_on_frame at the
// kind's run speed, and once the walk has lasted its duration the brain makes the next
// wave; on exit the ui shows.
class walk_on_state : public timed_state {
 public:
  // The kind's step after the walk's start; null for none.
  using start_fn = void (*)(stage_ingame_abstract&);

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;

 protected:
  walk_on_state(owner_stage_fn in_stage_of, double in_vel, double in_duration, start_fn in_on_start)
      : stage_of_(in_stage_of), vel_(in_vel), duration_(in_duration), on_start_(in_on_start) {}

 private:
  owner_stage_fn stage_of_;
  double vel_;
  double duration_;
  start_fn on_start_;
};

// The walk on of a kind whose stage StageOf gives: at Vel for Duration seconds, with
// OnStart after the start.
template <owner_stage_fn StageOf, const double& Vel, const double& Duration, walk_on_state::start_fn OnStart = nullptr>
class walk_on_step final : public walk_on_state {
 public:
  static constexpr double DURATION = Duration;

  walk_on_step() : walk_on_state(StageOf, Vel, Duration, OnStart) {}
};

// The making of a wave's enemies. On enter (with the kind's stage) the kind's set-up
// (begin_wave), then the wave is made through the asset loader. Each frame (with the
// stage's run data and controller) the field scrolls by scroll_vel_ and the scenery
// moves on where scrolls_ is set; a wave not in after the rebuild time (real seconds,
// is_wave_rebuild_due) is made again without the loader, after the kind's rebuild note
// where it has one. A wave that cannot be made is traced with make_error; the state
// stays and the watchdog retries.
class wave_make_state : public timed_state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  // Reserves the wave's enemies and has them made, through the asset loader when asked;
  // false when nothing could be made.
  virtual bool make_monster(stage_ingame_abstract* in_stage, bool in_use_loader) = 0;

 protected:
  wave_make_state(owner_stage_fn in_stage_of, double in_rebuild_after_s, const char* in_rebuild_note,
                  const char* in_make_error)
      : stage_of_(in_stage_of),
        rebuild_after_s_(in_rebuild_after_s),
        rebuild_note_(in_rebuild_note),
        make_error_(in_make_error) {}

  // The kind's set-up as the state starts; false: nothing is made.
  virtual bool begin_wave(stage_ingame_abstract& in_stage) = 0;
  // The trace text of a wave that could not be made.
  virtual const char* make_error(const stage_ingame_abstract&) const { return make_error_; }

  util::util_make_monster util_make_monster_;
  double scroll_vel_ = 0;
  bool scrolls_ = false;

 private:
  void make_or_trace(stage_ingame_abstract& in_stage, bool in_use_loader);

  owner_stage_fn stage_of_;
  double rebuild_after_s_;
  const char* rebuild_note_;
  const char* make_error_;
};

// The set-up of a wave's approach at VEL_OFFSET of the kind's run speed: on enter (with
// the kind's stage) start_wave_approach and the characters sort; on the first frame the
// approach is handed over (hand_over_approach) to the kind's approach state.
class wave_appear_state : public quiet_state {
 public:
  static constexpr double VEL_OFFSET = 0.7;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  // The time the approach takes.
  double duration() const { return duration_; }

 protected:
  wave_appear_state(owner_stage_fn in_stage_of, double in_run_vel, int in_move_state)
      : stage_of_(in_stage_of), run_vel_(in_run_vel), move_state_(in_move_state) {}

 private:
  owner_stage_fn stage_of_;
  double run_vel_;
  int move_state_;
  double duration_ = 0;
};

// The set-up of a kind whose stage StageOf gives, at run speed RunVel, handing over to
// the approach state MoveState.
template <owner_stage_fn StageOf, const double& RunVel, int MoveState>
class wave_appear_step final : public wave_appear_state {
 public:
  wave_appear_step() : wave_appear_state(StageOf, RunVel, MoveState) {}
};

// The approach of a wave over the duration and at the velocity the set-up hands over;
// time_ counts the approach from the enter, which has the boss, where there is one,
// show its notice. Each kind moves the sides its own way; on exit settle_wave.
class wave_approach_state : public timed_state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void set_duration(double in_v) { duration_ = in_v; }
  void set_vel(double in_v) { vel_ = in_v; }
  double duration() const { return duration_; }

 protected:
  explicit wave_approach_state(owner_stage_fn in_stage_of) : stage_of_(in_stage_of) {}

  double duration_ = 0;
  double vel_ = 0;

 private:
  owner_stage_fn stage_of_;
};

// The approach state of a kind whose stage StageOf gives.
template <owner_stage_fn StageOf>
class wave_approach_step : public wave_approach_state {
 protected:
  wave_approach_step() : wave_approach_state(StageOf) {}
};

// Hands a wave's approach over: the brain's approach state in_move_state takes
// in_duration and in_vel, and the brain changes to it. False without the stage's brain
// or that state.
bool hand_over_approach(stage_ingame_abstract* in_stage, int in_move_state, double in_duration, double in_vel);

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

// After a clear, before the walk off: the party faces right, the player side's field
// objects that cannot walk die, and a bridge of in_bridge_s leads to in_walk_state.
void turn_to_walk_off(stage_ingame_abstract& in_stage, brain_abstract& in_brain, int in_walk_state, double in_bridge_s);

// The run is over and its result shows: the party's buffs go, the speed refreshes and
// the character layer lightens.
void lighten_finished_run(stage_ingame_abstract& in_stage);

// The walk off after a clear as a state: each frame walk_off_after_clear at Vel into
// NextState, until the party is Margin past the screen's right; on exit the skill objects
// left on the field go.
template <owner_stage_fn StageOf, const double& Vel, const double& Margin, int NextState>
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

#pragma once
// The run states of the time attack's brain (the idle and bridge states are the
// framework's). A run: the entry is paid and the pets walk in, "START" shows, the field
// scrolls, the first wave walks in; each wave is fought until the enemy side is empty,
// then the distance grows by one and the next wave stands one screen ahead. Only the
// battle state runs the clock; when it runs out the distance is recorded and the result
// popup opens. Each state is made once by the brain; its owner is the time-attack stage
// (any other owner does nothing).
#include <memory>
#include <vector>

#include "common_lib/state/state.h"
#include "stages/dungeon_time_attack/dungeon_time_attack_enum.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::util {
class unit_deal_data;
}

namespace vesk::stages::dungeon_time_attack::state {

using common_lib::state::state_owner;
using ingame_abstract::state::quiet_state;

// The time-attack stage of an owner; null for any other owner.
ingame_abstract::stage_ingame_abstract* time_attack_owner(state_owner* in_owner);

// One enemy of an act's wave.
struct wave_entry {
  int index = -1;
  int ingame_type = 0;
  int level = 0;
  bool operator==(const wave_entry&) const = default;
};

// The wave of act in_act: by act modulo 10, monster 33 or 34 once or twice, and on
// every tenth act one boss 72; every enemy at level 50 x act.
std::vector<wave_entry> wave_of_act(int in_act);

// The pets' damage, highest first (null units skipped).
std::vector<obj::unit::util::unit_deal_data> make_deal_vec();

// The first living pet leads the walk-in to the home line; the start word shows on the
// way.
class state_intro_run : public ingame_abstract::state::intro_walk_state {
 public:
  static constexpr double SHOW_GAME_START_UI_TIME = 0.5;
  static constexpr double GAME_START_FADE_S = 1;

  state_intro_run() : intro_walk_state(&time_attack_owner) {}
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;

 private:
  std::weak_ptr<obj::unit::unit> leader_;
};

// Seconds of the walk on into the next act.
inline constexpr double WALK_ON_S = 0.7;

using state_run =
    ingame_abstract::state::walk_on_step<&time_attack_owner, dungeon_time_attack_enum::RUN_VEL, WALK_ON_S>;

// The field scrolls only while the first act's wave is made, not between acts.
class state_make_monster : public ingame_abstract::state::wave_make_state {
 public:
  // Real seconds after which a wave not yet in is built again without the loader.
  static constexpr double DURATION = 30;
  static constexpr const char* MAKE_ERROR = "[dungeon_time_attack state_make_monster] make monster error!";

  state_make_monster() : wave_make_state(&time_attack_owner, DURATION, nullptr, MAKE_ERROR) {}
  bool make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) override;

 private:
  bool begin_wave(ingame_abstract::stage_ingame_abstract& in_stage) override;
};

using state_monster_appear =
    ingame_abstract::state::wave_appear_step<&time_attack_owner, dungeon_time_attack_enum::RUN_VEL,
                                             dungeon_time_attack_enum::STATE_MONSTER_APPEAR_MOVE>;

class state_monster_appear_again : public quiet_state {
 public:
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
};

class state_monster_appear_move : public ingame_abstract::state::wave_approach_step<&time_attack_owner> {
 public:
  void execute(state_owner* in_owner, double in_elapsed) override;
};

// The battle runs the clock: a won act goes on to the next wave, the time's end to the
// result.
class state_battle : public ingame_abstract::state::battle_state {
 public:
  static constexpr double NEXT_ACT_BRIDGE_S = 0.1;

  state_battle() : battle_state(&time_attack_owner) {}
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  // The act's last enemy is down: act + 1, the distance shown, the next wave after
  // 0.1 s. False without the stage or its run data.
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage);
  bool set_result(ingame_abstract::stage_ingame_abstract* in_stage);

 private:
  bool check_clear(ingame_abstract::stage_ingame_abstract* in_stage);
};

// The run's end: while it lasts the run can be given more time.
class state_result : public quiet_state {
 public:
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
  void exit(state_owner* in_owner) override;
  void dispose() override;
};

}  // namespace vesk::stages::dungeon_time_attack::state

#pragma once
// The brain base of the normal dungeons: maps the framework's mode queries and named
// requests onto the state numbers they share (dungeon_normal_enum), and makes the states
// of those numbers from the classes a dungeon names. Each dungeon's brain registers its
// own states and run data.
#include <memory>

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

class brain_dungeon_normal_abstract : public brain_abstract {
 public:
  bool is_battle_mode() const override { return current_state_type() == dungeon_normal_enum::STATE_BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == dungeon_normal_enum::STATE_IDLE; }

  bool set_start_game_state() override { return change_state(dungeon_normal_enum::STATE_INTRO_RUN); }
  bool set_battle_state() override { return change_state(dungeon_normal_enum::STATE_BATTLE); }
  bool set_monster_appear_state() override { return change_state(dungeon_normal_enum::STATE_MONSTER_APPEAR); }
  bool set_monster_appear_again_state() override {
    return change_state(dungeon_normal_enum::STATE_MONSTER_APPEAR_AGAIN);
  }
  bool set_idle_state() override { return change_state(dungeon_normal_enum::STATE_IDLE); }
  bool set_make_monster_state() override { return change_state(dungeon_normal_enum::STATE_MAKE_MONSTER); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

 protected:
  using brain_abstract::brain_abstract;

  // The state of a shared number: the framework's idle and bridge, else the dungeon's
  // class given for it in the order of the parameters (void where the dungeon has none);
  // null for a number the base does not share.
  template <class Battle, class MakeMonster, class MonsterAppear, class Run, class Result, class StageClear,
            class StageClearMove, class StageFail, class StageFailMove, class IntroRun, class MonsterAppearMove,
            class MonsterAppearAgain, class BossReady>
  static state_ptr make_normal_state(int in_type) {
    namespace ia = ingame_abstract::state;
    return make_numbered<ia::state_idle, Battle, MakeMonster, MonsterAppear, ia::state_bridge, Run, Result, StageClear,
                         StageClearMove, StageFail, StageFailMove, IntroRun, MonsterAppearMove, MonsterAppearAgain,
                         BossReady>(in_type);
  }
};

// The brain of a normal dungeon kind with nothing of its own: its states numbered in E,
// the formation walk a ResetFormation and the others States in make_normal_state's order
// (void where the kind has none), its run data a Data.
template <class E, class Data, class ResetFormation, class... States>
class normal_kind_brain : public kind_brain<E, Data, brain_dungeon_normal_abstract> {
 public:
  explicit normal_kind_brain(common_lib::state::state_owner* in_owner)
      : kind_brain<E, Data, brain_dungeon_normal_abstract>(in_owner) {
    this->construct();
  }

 protected:
  brain_abstract::state_ptr make_state(int in_type) override {
    if (in_type == E::STATE_RESET_FORMATION) return std::make_shared<ResetFormation>();
    return brain_dungeon_normal_abstract::make_normal_state<States...>(in_type);
  }
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal

#pragma once
// The brain base of the normal dungeons: maps the framework's mode queries and named
// requests onto the state numbers they share (dungeon_normal_enum), and makes the states
// of those numbers from the classes a dungeon names. Each dungeon's brain registers its
// own states and run data.
#include <memory>
#include <type_traits>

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
    using en = dungeon_normal_enum;
    switch (in_type) {
      case en::STATE_IDLE:
        return std::make_shared<ingame_abstract::state::state_idle>();
      case en::STATE_BATTLE:
        return make<Battle>();
      case en::STATE_MAKE_MONSTER:
        return make<MakeMonster>();
      case en::STATE_MONSTER_APPEAR:
        return make<MonsterAppear>();
      case en::STATE_BRIDGE:
        return std::make_shared<ingame_abstract::state::state_bridge>();
      case en::STATE_RUN:
        return make<Run>();
      case en::STATE_RESULT:
        return make<Result>();
      case en::STATE_STAGE_CLEAR:
        return make<StageClear>();
      case en::STATE_STAGE_CLEAR_MOVE:
        return make<StageClearMove>();
      case en::STATE_STAGE_FAIL:
        return make<StageFail>();
      case en::STATE_STAGE_FAIL_MOVE:
        return make<StageFailMove>();
      case en::STATE_INTRO_RUN:
        return make<IntroRun>();
      case en::STATE_MONSTER_APPEAR_MOVE:
        return make<MonsterAppearMove>();
      case en::STATE_MONSTER_APPEAR_AGAIN:
        return make<MonsterAppearAgain>();
      case en::STATE_BOSS_READY:
        return make<BossReady>();
      default:
        return nullptr;
    }
  }

 private:
  template <class S>
  static state_ptr make() {
    if constexpr (std::is_void_v<S>)
      return nullptr;
    else
      return std::make_shared<S>();
  }
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal

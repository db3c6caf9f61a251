#pragma once
// Makes the opponent's side from its loaded copies: its heroine, the pets of its party
// for this stage (slots without a pet it owns are skipped) and the monster of its
// monster skill when it has learned one that brings a monster; through the asset loader,
// and every 20 real seconds without them made again at once. An opponent of whom
// nothing can be made cannot be fought: the error is traced and the stage leaves for the
// world through the start-failure message, as a refused start does.
#include "stages/ingame_abstract/state/run_steps.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::pvp::state {

class state_make_monster : public ingame_abstract::state::quiet_state {
 public:
  static constexpr const char* TAG = "state_make_monster";
  // Real seconds before the side is made again.
  static constexpr double DURATION = 20;
  static constexpr int HERO_INDEX = 9999;
  static constexpr int HERO_STAR = 3;
  static constexpr int MONSTER_STAR = 1;
  // A monster made by a skill, its stats from that skill.
  static constexpr int MAKE_TYPE_SKILL = 3;
  static constexpr int MAKER_ID = 9999;
  static constexpr int MONSTER_SKILL_SLOT = 2;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  double total_time() const { return total_time_; }

 private:
  // Reserves the opponent's units and has them made; false when nothing was reserved.
  bool make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader);
  // The way out for an opponent that cannot be fought.
  void refuse(ingame_abstract::stage_ingame_abstract* in_stage);

  ingame_abstract::util::util_make_monster util_make_monster_;
  double total_time_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::pvp::state

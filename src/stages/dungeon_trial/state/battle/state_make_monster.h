#pragma once
// The enemies of a fighting phase are reserved at the phase's level and made once their
// assets are in: the horde in phase 1; the dragon and up to two drawn bosses in phase 3.
// Enemies not made within 20 s of real time are made again without the asset loader, as
// often as needed. The controller moves on to the appearance once the enemy side is
// complete.
#include <functional>
#include <vector>

#include "stages/dungeon_trial/state/trial_state_util.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_trial::state {

class state_make_monster : public trial_state {
 public:
  static constexpr double DURATION = 20;
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  double time() const { return total_time_; }

  // The monster list of an act: the horde for act 1, the boss draw for any other.
  static std::vector<int> get_enemy_index(int in_act);
  // Two draws from the boss pool, each at the position in_draw() x the pool's size: a
  // draw that lands on monster 14 adds nothing (and leaves it in the pool); any other is
  // taken out of the pool. A draw from an empty pool stops the drawing.
  static std::vector<int> draw_bosses(std::vector<int> in_pool, const std::function<double()>& in_draw);
  static int calc_enemy_lv(int in_stage_lv, int in_act);

 private:
  bool make_monster(stage_dungeon_trial& in_stage, bool in_use_loader);
  bool make_boss(stage_dungeon_trial& in_stage, int in_lv);
  bool make_normal_monster(int in_lv, int in_act);
  double total_time_ = 0;
  ingame_abstract::util::util_make_monster util_make_monster_;
};

}  // namespace vesk::stages::dungeon_trial::state

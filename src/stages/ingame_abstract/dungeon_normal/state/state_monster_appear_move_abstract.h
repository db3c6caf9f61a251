#pragma once
// Appear move of the normal dungeons: the enemies come on over the handed-over
// duration and velocity, with the boss notice when the wave has a boss; then the
// battle (or, for the boss act, the boss ready state). The kind says which unit is the
// wave's boss and may start a tutorial before the battle.
#include <memory>

#include "common_lib/state/state.h"

namespace vesk::obj::team {
class enemy_team;
}
namespace vesk::obj::unit {
class unit;
}
namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_monster_appear_move_abstract : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
  void set_duration(double in_v) { duration_ = in_v; }
  void set_vel(double in_v) { vel_ = in_v; }
  double duration() const { return duration_; }

 protected:
  // The wave's boss for the notice: the enemy side's first unit flagged as boss.
  virtual std::shared_ptr<obj::unit::unit> wave_boss(const obj::team::enemy_team& in_enemies) const;
  // When the approach is over outside the boss act: true when a tutorial took over.
  virtual bool start_tuto_before_battle(stage_dungeon_normal_abstract&) { return false; }

 private:
  double vel_ = 0;
  double time_ = 0;
  double duration_ = 0;
  bool is_move_my_team_ = false;
  bool is_move_home_ = false;
  bool is_move_buff_doll_ = false;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

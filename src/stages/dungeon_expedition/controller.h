#pragma once
// The controller of the expedition stage: the expedition scenery planner, the in-game
// music, the stage's UI switch, the clear of the battle state, the boss's hp written back
// into the expedition when the stage saves, and a fight that never fails.
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_expedition {

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  void set_visible_ui(bool in_visible, bool in_during_game) override;
  bool save_basic_info() override;
  bool is_failed(bool) const override { return false; }
  // The boss's live hp into the watched expedition (none before the boss stands, or
  // while its hp is the 1 of a unit without stats), then the dungeon records saved.
  bool save_expedition_info();
  // The made boss's hp: its level's hp multiplier as the background run has it, then the
  // hp the run left it with (kept when within the boss's maximum).
  bool apply_boss_hp();

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
  void onPlayBgm() override;
  bool set_clear() override;
  bool process_after_all_reserved_unit_loaded() override;
};

}  // namespace vesk::stages::dungeon_expedition

#pragma once
// The controller of the trial: the material reward maker and the trial-room scenery
// chooser; "event_next_stage" starts the next run at the level the record then holds;
// the boss track plays whatever the run; a unit's death that ends a fight goes to the
// fight state only while it runs (the thunder settles its own outcome); nothing of the
// player's side revives during the thunder.
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_trial {

class stage_dungeon_trial;

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  bool add_event() override;
  // During a game only the HUD's own visibility; otherwise its parts with their fades.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  bool set_clear() override;
  bool set_fail() override;
  // False during the thunder (state 9), true otherwise.
  bool is_revival_enable_state() const override;
  stage_dungeon_trial* stage_concrete() const;

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
  void onPlayBgm() override;
  bool process_after_all_reserved_unit_loaded() override;
};

}  // namespace vesk::stages::dungeon_trial

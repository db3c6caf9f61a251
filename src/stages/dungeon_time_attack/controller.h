#pragma once
// The controller of the time attack: besides the framework's events it answers
// "event_next_stage" (a new run), "event_hp_gauge_refresh" (the monster panel) and
// "dungeon_time_attack_time_add" (60 more seconds, only while the run shows its
// result). It has no reward maker; its scenery chooser is the time attack's. Owned by
// its stage.
#include <string>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_time_attack {

class stage_dungeon_time_attack;

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  stage_dungeon_time_attack* stage_concrete() const;
  bool add_event() override;
  // during_game: the whole UI layer at once; else the layer's per-part fades.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  // Forwarded to the battle state only; there is no defeat.
  bool set_clear() override;
  std::string loading_img_path() const override;
  // The paid time add: 60 s more and back to battle, only in the result state.
  bool on_time_add();

 protected:
  void init_util_bg_manager() override;
  bool process_after_all_reserved_unit_loaded() override;
};

}  // namespace vesk::stages::dungeon_time_attack

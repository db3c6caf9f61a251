#pragma once
// The controller every stage fought in the dragon room derives from (the dragon hunt, the
// trial): "event_next_stage" starts the next run at the level the record then holds; the
// boss track plays whatever the run; a unit's death that ends a fight goes to the running
// fight state only while it runs; the monsters appear once every reserved unit has loaded
// outside a battle. A kind gives its reward maker and its scenery chooser.
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract::dragon_room {

class controller_dragon_room_abstract : public controller_abstract {
 public:
  bool add_event() override;
  // During a game only the HUD's own visibility; otherwise its parts with their fades.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  bool set_clear() override;
  bool set_fail() override;

 protected:
  explicit controller_dragon_room_abstract(stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  void onPlayBgm() override;
  bool process_after_all_reserved_unit_loaded() override;
};

}  // namespace vesk::stages::ingame_abstract::dragon_room

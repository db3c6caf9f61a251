#pragma once
// The controller of the bolteron climb: the normal dungeons' controller, with no review
// prompt, and a HUD
// that switches at once during a game. It makes no
// tutorial util, so tutorial state changes reach nothing in this stage.
#include "stages/ingame_abstract/dungeon_normal/controller_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_bolteron {

class stage_dungeon_bolteron;

class controller : public ingame_abstract::dungeon_normal::controller_dungeon_normal_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage)
      : controller_dungeon_normal_abstract(in_stage) {}

  stage_dungeon_bolteron* stage_concrete() const;
  // During a game the whole HUD layer turns on or off at once (no fade); outside one,
  // the layer shows or hides its parts.
  void set_visible_ui(bool in_visible, bool in_during_game) override;

 protected:
  bool is_review_due() const override;
};

}  // namespace vesk::stages::dungeon_bolteron

#pragma once
// The stage every kind fought in the dragon room derives from (the dragon hunt, the
// trial). It builds the room's background (it never scrolls), the field, the kind's HUD
// and the main dungeon's bottom and front decoration layers (the skill background and the
// weather), places the sky and ground lines the kind gives, and stops the background
// expeditions while a run goes on. A kind gives its HUD layer, its brain and controller,
// and any layers of its own. Built on every entry, disposed on leaving; runs follow one
// another through "event_next_stage".
#include <memory>
#include <string>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::dragon_room {

namespace scene {
class bg_scene;
}

class stage_dragon_room_abstract : public stage_dungeon_abstract {
 public:
  ~stage_dragon_room_abstract() override;

  scene::bg_scene* bg_scene() const;

 protected:
  // in_sky_pos_y_min, in_ground_pos_y_min: the kind's sky and ground lines. The
  // background stands still; the background expeditions stop while a run goes on.
  stage_dragon_room_abstract(std::string in_name, double in_sky_pos_y_min, double in_ground_pos_y_min);

  // The room's own background; a kind's own layers go to the other places.
  void init_layer(layer in_place) override;
};

}  // namespace vesk::stages::ingame_abstract::dragon_room

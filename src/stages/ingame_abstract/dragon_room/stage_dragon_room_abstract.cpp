/*
 * Sets up the dungeon base for a dragon room and puts the room's own background in the bg place.
 * The constructor turns scrolling off and the field and deco layers on; init_layer fills the bg
 * place, and bg_scene() reads it back from there.
 */
#include "stages/ingame_abstract/dragon_room/stage_dragon_room_abstract.h"

#include <utility>

#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/dragon_room/scene/bg_scene.h"

namespace vesk::stages::ingame_abstract::dragon_room {

stage_dragon_room_abstract::stage_dragon_room_abstract(std::string in_name, double in_sky_pos_y_min,
                                                       double in_ground_pos_y_min)
    : stage_dungeon_abstract(std::move(in_name), {.sky_pos_y_min = in_sky_pos_y_min,
                                                  .ground_pos_y_min = in_ground_pos_y_min,
                                                  .scrolls_bg = false,
                                                  .layers = {.field = true, .deco = true}}) {}
stage_dragon_room_abstract::~stage_dragon_room_abstract() = default;

// A kind that overrides this must pass on the bg place, or the room's background is not made.
void stage_dragon_room_abstract::init_layer(layer in_place) {
  if (in_place == layer::bg) {
    place(in_place, scene::bg_scene::create());
  } else {
    stage_dungeon_abstract::init_layer(in_place);
  }
}

scene::bg_scene* stage_dragon_room_abstract::bg_scene() const { return placed<scene::bg_scene>(layer::bg); }

}  // namespace vesk::stages::ingame_abstract::dragon_room

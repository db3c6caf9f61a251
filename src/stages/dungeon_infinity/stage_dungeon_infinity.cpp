#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/controller.h"
#include "stages/dungeon_infinity/game_data.h"

namespace vesk::stages::dungeon_infinity {

dungeon_infinity::brain* stage_dungeon_infinity::brain() const {
  return dynamic_cast<dungeon_infinity::brain*>(brain_abstract());
}

dungeon_infinity::game_data* stage_dungeon_infinity::game_data() const {
  return dynamic_cast<dungeon_infinity::game_data*>(game_data_abstract());
}

bool stage_dungeon_infinity::init_brain() {
  set_brain(std::make_shared<dungeon_infinity::brain>(this));
  return true;
}

bool stage_dungeon_infinity::init_controller() {
  set_controller(std::make_shared<dungeon_infinity::controller>(this));
  return true;
}

}  // namespace vesk::stages::dungeon_infinity

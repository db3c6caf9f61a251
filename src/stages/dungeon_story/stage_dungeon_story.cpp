#include "stages/dungeon_story/stage_dungeon_story.h"

#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/controller.h"
#include "stages/dungeon_story/game_data.h"

namespace vesk::stages::dungeon_story {

dungeon_story::brain* stage_dungeon_story::brain() const {
  return dynamic_cast<dungeon_story::brain*>(brain_abstract());
}

dungeon_story::game_data* stage_dungeon_story::game_data() const {
  return dynamic_cast<dungeon_story::game_data*>(game_data_abstract());
}

bool stage_dungeon_story::init_brain() {
  set_brain(std::make_shared<dungeon_story::brain>(this));
  return true;
}

bool stage_dungeon_story::init_controller() {
  set_controller(std::make_shared<dungeon_story::controller>(this));
  return true;
}

}  // namespace vesk::stages::dungeon_story

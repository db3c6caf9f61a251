#include "stages/dungeon_story/stage_dungeon_story.h"

#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/controller.h"
#include "stages/dungeon_story/game_data.h"

namespace vesk::stages::dungeon_story {

dungeon_story::brain* stage_dungeon_story::brain() const { return brain_as<dungeon_story::brain>(); }

dungeon_story::game_data* stage_dungeon_story::game_data() const { return game_data_as<dungeon_story::game_data>(); }

void stage_dungeon_story::init_parts() { make_parts<dungeon_story::brain, dungeon_story::controller>(this); }

}  // namespace vesk::stages::dungeon_story

#include "stages/dungeon_dragon/stage_dungeon_dragon.h"

#include "stages/dungeon_dragon/brain.h"
#include "stages/dungeon_dragon/controller.h"
#include "stages/dungeon_dragon/game_data.h"
#include "stages/dungeon_dragon/scene/ui_scene.h"

namespace vesk::stages::dungeon_dragon {

stage_dungeon_dragon::stage_dungeon_dragon()
    : stage_dragon_room_abstract("stage_dungeon_dragon", SKY_POS_Y_MIN, GROUND_POS_Y_MIN) {}
stage_dungeon_dragon::~stage_dungeon_dragon() = default;

bool stage_dungeon_dragon::init_brain() {
  set_brain(std::make_shared<dungeon_dragon::brain>(this));
  return true;
}

bool stage_dungeon_dragon::init_controller() {
  set_controller(std::make_shared<dungeon_dragon::controller>(this));
  return true;
}

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_dragon::make_ui_scene() {
  return scene::ui_scene::create();
}

scene::ui_scene* stage_dungeon_dragon::ui_scene() const { return static_cast<scene::ui_scene*>(ui_layer()); }

dungeon_dragon::brain* stage_dungeon_dragon::brain() const {
  return dynamic_cast<dungeon_dragon::brain*>(brain_abstract());
}
dungeon_dragon::game_data* stage_dungeon_dragon::game_data() const {
  return dynamic_cast<dungeon_dragon::game_data*>(game_data_abstract());
}

}  // namespace vesk::stages::dungeon_dragon

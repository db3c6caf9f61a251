#include "stages/dungeon_trial/stage_dungeon_trial.h"

#include "stages/dungeon_trial/brain.h"
#include "stages/dungeon_trial/controller.h"
#include "stages/dungeon_trial/game_data.h"
#include "stages/dungeon_trial/scene/bg_deco_scene.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_trial {

stage_dungeon_trial::stage_dungeon_trial()
    : stage_dragon_room_abstract("stage_dungeon_trial", SKY_POS_Y_MIN, GROUND_POS_Y_MIN) {}
stage_dungeon_trial::~stage_dungeon_trial() = default;

bool stage_dungeon_trial::init_brain() { return make_brain<dungeon_trial::brain>(this); }

bool stage_dungeon_trial::init_controller() { return make_controller<dungeon_trial::controller>(this); }

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_trial::make_ui_scene() {
  return scene::ui_scene::create();
}

void stage_dungeon_trial::init_own_layers() {
  bg_deco_scene_ = scene::bg_deco_scene::create();
  add_to_scene(ingame_abstract::scene::scene_enum::SCENE_BG_DECO, bg_deco_scene_);
}

void stage_dungeon_trial::reset_own_layers() { bg_deco_scene_->reset(); }

void stage_dungeon_trial::dispose_own_layers() { bg_deco_scene_ = platform::dispose(bg_deco_scene_); }

ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_trial::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}

scene::ui_scene* stage_dungeon_trial::ui_scene() const { return static_cast<scene::ui_scene*>(ui_layer()); }

dungeon_trial::brain* stage_dungeon_trial::brain() const { return brain_as<dungeon_trial::brain>(); }
dungeon_trial::game_data* stage_dungeon_trial::game_data() const { return game_data_as<dungeon_trial::game_data>(); }

}  // namespace vesk::stages::dungeon_trial

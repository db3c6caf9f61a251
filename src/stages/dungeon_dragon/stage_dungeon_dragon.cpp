#include "stages/dungeon_dragon/stage_dungeon_dragon.h"

#include "logic/game/game_etc_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/util/timeout_obj.h"
#include "stages/dungeon_dragon/brain.h"
#include "stages/dungeon_dragon/controller.h"
#include "stages/dungeon_dragon/game_data.h"
#include "stages/dungeon_dragon/scene/bg_scene.h"
#include "stages/dungeon_dragon/scene/ui_scene.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_dragon {

namespace {
constexpr double DRAGON_INIT_INTERNAL_DELAY_MS = 10;
}  // namespace

stage_dungeon_dragon::stage_dungeon_dragon() : stage_ingame_abstract("stage_dungeon_dragon") {}
stage_dungeon_dragon::~stage_dungeon_dragon() = default;

void stage_dungeon_dragon::init() {
  stage_ingame_abstract::init();
  if (auto* t = timeout_obj()) t->set_timeout([this] { init_internal(); }, DRAGON_INIT_INTERNAL_DELAY_MS);
}

bool stage_dungeon_dragon::init_contents() {
  namespace is = ingame_abstract::scene;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = scene::bg_scene::create();
  add_to_scene(is::scene_enum::SCENE_BG, bg_scene_);
  field_scene_ = is::field_scene::create();
  add_to_scene(is::scene_enum::SCENE_FIELD, field_scene_);
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(is::scene_enum::SCENE_UI, ui_scene_);
  deco_btm_scene_ = is::deco_btm_scene::create();
  add_to_scene(is::scene_enum::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = is::deco_scene::create();
  add_to_scene(is::scene_enum::SCENE_DECORATION, deco_scene_);
  check_complete_load();
  return true;
}

bool stage_dungeon_dragon::init_brain() {
  set_brain(std::make_shared<dungeon_dragon::brain>(this));
  return true;
}

bool stage_dungeon_dragon::init_controller() {
  set_controller(std::make_shared<dungeon_dragon::controller>(this));
  return true;
}

bool stage_dungeon_dragon::check_complete_load() {
  if (!loaded_normal() || !loaded_atlas()) return false;
  complete_load();
  show();
  return true;
}

bool stage_dungeon_dragon::reset_rect_pos() {
  auto& etc = logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(SKY_POS_Y_MIN);
  etc.set_ground_pos_y_min(GROUND_POS_Y_MIN);
  return true;
}

bool stage_dungeon_dragon::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

bool stage_dungeon_dragon::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!controller()) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  return true;
}

bool stage_dungeon_dragon::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_scene_ && ui_scene_->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_dragon::reset() {
  if (!bg_scene_ || !ui_scene_ || !stage_ingame_abstract::reset()) return false;
  bg_scene_->reset();
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_dragon::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the HUD layer it was handed.
  ui_scene_.reset();
  stage_ingame_abstract::dispose();
}

ingame_abstract::bg::bg_list_abstract* stage_dungeon_dragon::bg() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_dungeon_dragon::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_dragon::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

dungeon_dragon::brain* stage_dungeon_dragon::brain() const {
  return dynamic_cast<dungeon_dragon::brain*>(brain_abstract());
}
dungeon_dragon::game_data* stage_dungeon_dragon::game_data() const {
  return dynamic_cast<dungeon_dragon::game_data*>(game_data_abstract());
}

}  // namespace vesk::stages::dungeon_dragon

#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

#include <initializer_list>

#include "logic/game/game_etc_manager.h"
#include "logic/util/timeout_obj.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/controller.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::dungeon_infinity {

namespace {

namespace scene_enum = ingame_abstract::scene::scene_enum;

constexpr double SKY_POS_Y_MIN = 230;
constexpr double GROUND_POS_Y_MIN = 400;
constexpr double INIT_INTERNAL_DELAY_MS = 10;

}  // namespace

dungeon_infinity::brain* stage_dungeon_infinity::brain() const {
  return dynamic_cast<dungeon_infinity::brain*>(brain_abstract());
}

dungeon_infinity::game_data* stage_dungeon_infinity::game_data() const {
  return dynamic_cast<dungeon_infinity::game_data*>(game_data_abstract());
}

void stage_dungeon_infinity::init() {
  stage_ingame_abstract::init();
  if (auto* t = timeout_obj()) t->set_timeout([this] { init_internal(); }, INIT_INTERNAL_DELAY_MS);
}

bool stage_dungeon_infinity::init_brain() {
  set_brain(std::make_shared<dungeon_infinity::brain>(this));
  return true;
}

bool stage_dungeon_infinity::init_controller() {
  set_controller(std::make_shared<dungeon_infinity::controller>(this));
  return true;
}

bool stage_dungeon_infinity::init_contents() {
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_ = ingame_abstract::bg::bg_list_abstract::create();
  add_to_scene(scene_enum::SCENE_BG, bg_);
  bg_deco_ = ingame_abstract::bg_deco::bg_deco_list_abstract::create();
  add_to_scene(scene_enum::SCENE_BG_DECO, bg_deco_);
  bg_effect_ = ingame_abstract::bg_effect::bg_effect_list_abstract::create();
  add_to_scene(scene_enum::SCENE_BG_EFFECT, bg_effect_);
  field_ = ingame_abstract::field::field_list_abstract::create();
  add_to_scene(scene_enum::SCENE_FIELD, field_);
  auto ui = ingame_abstract::scene::ui_scene_abstract::create();
  set_ui_scene(ui);
  add_to_scene(scene_enum::SCENE_UI, ui);
  init_buff_doll();
  check_complete_load();
  return true;
}

bool stage_dungeon_infinity::check_complete_load() {
  if (!loaded_normal() || !loaded_atlas()) return false;
  complete_load();
  show();
  return true;
}

bool stage_dungeon_infinity::reset_rect_pos() {
  auto& etc = logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(SKY_POS_Y_MIN);
  etc.set_ground_pos_y_min(GROUND_POS_Y_MIN);
  return true;
}

bool stage_dungeon_infinity::update_game(double in_elapsed, bool in_need_update_cooltime) {
  auto* c = controller();
  if (!c) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  update_bg_effect(in_elapsed);
  c->update_land(in_elapsed, false);
  return true;
}

bool stage_dungeon_infinity::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  const auto& ui = ui_scene_abstract();
  return ui && ui->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_infinity::update_bg(double in_elapsed) { return in_elapsed != 0 && bg_ && bg_->update(in_elapsed); }

bool stage_dungeon_infinity::update_bg_effect(double in_elapsed) {
  return in_elapsed != 0 && bg_effect_ && bg_effect_->update(in_elapsed);
}

bool stage_dungeon_infinity::reset() {
  if (!bg_) return false;
  if (!stage_ingame_abstract::reset()) return false;
  if (const auto& ui = ui_scene_abstract()) ui->reset();
  return true;
}

void stage_dungeon_infinity::dispose() {
  for (auto* list :
       std::initializer_list<platform::display_object*>{bg_.get(), bg_deco_.get(), field_.get(), bg_effect_.get()})
    if (list) list->dispose();
  bg_.reset();
  bg_deco_.reset();
  field_.reset();
  bg_effect_.reset();
  stage_ingame_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity

#include "stages/dungeon_boss/stage_dungeon_boss.h"

#include <string>

#include "common_lib/file_loader/loader_callback.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/texture_atlas.h"
#include "stages/dungeon_boss/brain.h"
#include "stages/dungeon_boss/controller.h"
#include "stages/dungeon_boss/game_data.h"
#include "stages/dungeon_boss/scene/bg_deco_scene.h"
#include "stages/dungeon_boss/scene/ui_scene.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/bg_effect_scene.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_boss {

namespace {

using bd_atlas_loader = common_lib::file_loader::texture_atlas::texture_atlas_loader;
namespace bd_se = ingame_abstract::scene::scene_enum;

constexpr double BD_SKY_POS_Y_MIN = 230;
constexpr double BD_GROUND_POS_Y_MIN = 400;
constexpr double BD_INIT_INTERNAL_DELAY_MS = 10;

}  // namespace

stage_dungeon_boss::~stage_dungeon_boss() = default;

dungeon_boss::brain* stage_dungeon_boss::brain() const { return dynamic_cast<dungeon_boss::brain*>(brain_abstract()); }

dungeon_boss::game_data* stage_dungeon_boss::game_data() const {
  return dynamic_cast<dungeon_boss::game_data*>(game_data_abstract());
}

void stage_dungeon_boss::init() {
  stage_ingame_abstract::init();
  if (auto* t = timeout_obj()) t->set_timeout([this] { init_internal(); }, BD_INIT_INTERNAL_DELAY_MS);
}

bool stage_dungeon_boss::init_atlas() {
  loaded_dungeon_atlas_ = false;
  atlas_token_.renew();
  const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  auto take = atlas_token_.guard([weak](const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto self = std::static_pointer_cast<stage_dungeon_boss>(weak.lock());
    if (!self || self->is_disposed()) return false;
    self->on_dungeon_atlas(in_atlas);
    return true;
  });
  auto callback =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [take](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) mutable {
            if (!take(in_atlas) && in_atlas) bd_atlas_loader::getInstance().release_atlas(in_atlas);
          });
  // A missing atlas answers as a loaded placeholder: the stage is built without its light.
  if (!bd_atlas_loader::getInstance().load(DUNGEON_ATLAS, base + DUNGEON_ATLAS_FOLDER, base + "ctex/", callback, false))
    on_dungeon_atlas(nullptr);
  return stage_ingame_abstract::init_atlas();
}

void stage_dungeon_boss::on_dungeon_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  dungeon_atlas_ = in_atlas;
  loaded_dungeon_atlas_ = true;
  check_complete_load_atlas();
}

bool stage_dungeon_boss::check_complete_load_atlas() {
  if (!loaded_dungeon_atlas_) return false;
  return stage_ingame_abstract::check_complete_load_atlas();
}

bool stage_dungeon_boss::init_contents() {
  namespace ds = ingame_abstract::scene;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = ds::bg_scene::create();
  add_to_scene(bd_se::SCENE_BG, bg_scene_);
  bg_deco_scene_ = scene::bg_deco_scene::create();
  add_to_scene(bd_se::SCENE_BG_DECO, bg_deco_scene_);
  if (dungeon_atlas_) (void)bg_deco_scene_->init_light(dungeon_atlas_->get_texture("light"));
  bg_effect_scene_ = ds::bg_effect_scene::create();
  add_to_scene(bd_se::SCENE_BG_EFFECT, bg_effect_scene_);
  field_scene_ = ds::field_scene::create();
  add_to_scene(bd_se::SCENE_FIELD, field_scene_);
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(bd_se::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(bd_se::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = ds::deco_scene::create();
  add_to_scene(bd_se::SCENE_DECORATION, deco_scene_);
  check_complete_load();
  return true;
}

bool stage_dungeon_boss::check_complete_load() {
  if (!loaded_normal() || !loaded_atlas()) return false;
  complete_load();
  show();
  return true;
}

bool stage_dungeon_boss::init_brain() {
  set_brain(std::make_shared<dungeon_boss::brain>(this));
  return true;
}

bool stage_dungeon_boss::init_controller() {
  set_controller(std::make_shared<dungeon_boss::controller>(this));
  return true;
}

bool stage_dungeon_boss::reset_rect_pos() {
  auto& etc = logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(BD_SKY_POS_Y_MIN);
  etc.set_ground_pos_y_min(BD_GROUND_POS_Y_MIN);
  return true;
}

bool stage_dungeon_boss::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

bool stage_dungeon_boss::update_game(double in_elapsed, bool in_need_update_cooltime) {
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

bool stage_dungeon_boss::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_scene_ && ui_scene_->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_boss::update_bg(double in_elapsed) {
  auto* list = bg();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

bool stage_dungeon_boss::update_bg_effect(double in_elapsed) {
  auto* list = bg_effect();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

ingame_abstract::bg::bg_list_abstract* stage_dungeon_boss::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }
ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_boss::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
ingame_abstract::bg_effect::bg_effect_list_abstract* stage_dungeon_boss::bg_effect() const {
  return bg_effect_scene_ ? bg_effect_scene_->bg_effect() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_dungeon_boss::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_boss::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_dungeon_boss::reset() {
  if (!bg_scene_ || !stage_ingame_abstract::reset()) return false;
  bg_deco_scene_->reset();
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_boss::dispose() {
  remove_event();
  atlas_token_.renew();
  bg_scene_ = platform::dispose(bg_scene_);
  bg_deco_scene_ = platform::dispose(bg_deco_scene_);
  bg_effect_scene_ = platform::dispose(bg_effect_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the UI layer it was handed.
  ui_scene_.reset();
  if (dungeon_atlas_) bd_atlas_loader::getInstance().release_atlas(dungeon_atlas_);
  dungeon_atlas_.reset();
  loaded_dungeon_atlas_ = false;
  stage_ingame_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_boss

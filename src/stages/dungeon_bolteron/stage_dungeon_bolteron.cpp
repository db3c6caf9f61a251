#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "stages/dungeon_bolteron/brain.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/game_ui/hud/hud_btm.h"
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"
#include "stages/dungeon_bolteron/scene/ui_scene.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::stages::dungeon_bolteron {

dungeon_bolteron::brain* stage_dungeon_bolteron::brain() const {
  return dynamic_cast<dungeon_bolteron::brain*>(brain_abstract());
}

dungeon_bolteron::game_data* stage_dungeon_bolteron::game_data() const {
  return dynamic_cast<dungeon_bolteron::game_data*>(game_data_abstract());
}

game_ui::hud::hud_btm* stage_dungeon_bolteron::bolteron_hud_btm() const {
  return dynamic_cast<game_ui::hud::hud_btm*>(hud_btm());
}

std::shared_ptr<game_ui::hud::obj::goods_soul_stone> stage_dungeon_bolteron::goods_soul_stone() const {
  auto* bar = bolteron_hud_btm();
  return bar ? bar->goods_soul_stone() : nullptr;
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> stage_dungeon_bolteron::btn_return() const {
  auto* bar = bolteron_hud_btm();
  return bar ? bar->btn_return() : nullptr;
}

bool stage_dungeon_bolteron::init_brain() {
  set_brain(std::make_shared<dungeon_bolteron::brain>(this));
  return true;
}

bool stage_dungeon_bolteron::init_controller() {
  set_controller(std::make_shared<dungeon_bolteron::controller>(this));
  return true;
}

std::shared_ptr<ingame_abstract::scene::ui_scene> stage_dungeon_bolteron::make_ui_scene() {
  return scene::ui_scene::create();
}

bool stage_dungeon_bolteron::reset_after_show() {
  if (!stage_dungeon_normal_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

}  // namespace vesk::stages::dungeon_bolteron

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

#include <utility>

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract {

stage_dungeon_abstract::stage_dungeon_abstract(std::string in_tag, const setup& in_setup)
    : stage_ingame_abstract(std::move(in_tag)), setup_(in_setup) {}

void stage_dungeon_abstract::init() {
  stage_ingame_abstract::init();
  schedule_init_internal();
}

bool stage_dungeon_abstract::check_complete_load() { return complete_load_once_loaded(); }

bool stage_dungeon_abstract::reset_rect_pos() { return set_rect_pos(setup_.sky_pos_y_min, setup_.ground_pos_y_min); }

bool stage_dungeon_abstract::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  switch (setup_.clock) {
    case expedition_clock::keep:
      break;
    case expedition_clock::stop:
      (void)logic::services::expeditions().stop_timer();
      break;
    case expedition_clock::start:
      (void)logic::services::expeditions().start_timer();
      break;
  }
  return true;
}

bool stage_dungeon_abstract::update_game(double in_elapsed, bool in_need_update_cooltime) {
  auto* c = controller();
  if (!c) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  update_bg_effect(in_elapsed);
  if (setup_.land_time_factor != 0) c->update_land(setup_.land_time_factor * in_elapsed, false);
  return true;
}

bool stage_dungeon_abstract::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  const auto& layer = ui_scene_abstract();
  return layer && layer->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_abstract::update_bg(double in_elapsed) {
  if (!setup_.scrolls_bg) return false;
  auto* list = bg();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

bool stage_dungeon_abstract::update_bg_effect(double in_elapsed) {
  auto* list = bg_effect();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

}  // namespace vesk::stages::ingame_abstract

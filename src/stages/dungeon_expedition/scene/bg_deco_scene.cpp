/*
 * Adds full-field light effects to the decoration layer. One holder makes the light used on all
 * expedition stages; the second makes the sparkle only when the current stage is the slime gold
 * room. Both holders exist from construction, so has_light() and has_sparkle() look at the effect
 * inside them.
 */
#include "stages/dungeon_expedition/scene/bg_deco_scene.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "obj/effect/logic/effect_enum.h"
#include "stages/dungeon_expedition/bg_deco/bg_deco_list.h"
#include "stages/ingame_abstract/util/util_screen_light.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::stages::dungeon_expedition::scene {

namespace {}  // namespace

bg_deco_scene::bg_deco_scene()
    : light_(std::make_unique<ingame_abstract::util::util_screen_light>()),
      sparkle_(std::make_unique<ingame_abstract::util::util_screen_light>()) {}

// Must stay in this file: destroying the unique_ptr members needs the complete util_screen_light,
// which the header only declares.
bg_deco_scene::~bg_deco_scene() = default;

std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_scene::make_bg_deco() {
  return bg_deco::bg_deco_list::create();
}

void bg_deco_scene::build_over_deco() {
  using effects = obj::effect::logic::effect_enum;
  (void)light_->make(effects::BASE_TYPE_WORLDMAP_LIGHT, LIGHT_HEIGHT, *this);
  if (common_lib::stage::stage_manager::getInstance().current_stage_id() ==
      common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM)
    (void)sparkle_->make(effects::BASE_TYPE_SLIME_GOLD_ROOM_BLING, LIGHT_HEIGHT, *this);
}

bool bg_deco_scene::has_light() const { return light_ && light_->light() != nullptr; }
bool bg_deco_scene::has_sparkle() const { return sparkle_ && sparkle_->light() != nullptr; }

void bg_deco_scene::dispose() {
  // Clears the effects before the base layer is torn down. The holders themselves stay allocated,
  // so these pointers remain valid.
  light_->clear();
  sparkle_->clear();
  bg_deco_scene_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition::scene

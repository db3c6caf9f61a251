#include "stages/world/infinity_lobby/util_bg_manager.h"

#include "stages/ingame_abstract/util/util_bg_effect.h"
#include "stages/world/infinity_lobby/util_bg.h"
#include "stages/world/infinity_lobby/util_bg_deco.h"
#include "stages/world/infinity_lobby/util_bg_field.h"
#include "stages/world/infinity_lobby/util_bg_particle.h"

namespace vesk::stages::world::infinity_lobby {

util_bg_manager::util_bg_manager()
    : util_bg_(std::make_unique<util_bg>()),
      util_bg_deco_(std::make_unique<util_bg_deco>()),
      util_bg_effect_(std::make_unique<ingame_abstract::util::util_bg_effect>()),
      util_bg_field_(std::make_unique<util_bg_field>()),
      util_bg_particle_(std::make_unique<util_bg_particle>()) {}

util_bg_manager::~util_bg_manager() = default;

bool util_bg_manager::refresh(int in_stage_lv, bool in_is_boss_stage) {
  if (!util_bg_) return false;
  bg_type_ = util_bg_->refresh(-1, in_stage_lv, bg_type_, in_is_boss_stage);
  if (in_stage_lv != stage_lv_) {
    bg_deco_type_ = util_bg_deco_->refresh(bg_type_, in_stage_lv, bg_deco_type_, in_is_boss_stage);
    bg_effect_type_ = util_bg_effect_->refresh(bg_type_, in_stage_lv, bg_effect_type_, in_is_boss_stage);
    bg_particle_type_ = util_bg_particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
    field_type_ = util_bg_field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
  }
  stage_lv_ = in_stage_lv;
  return true;
}

bool util_bg_manager::clear() {
  util_bg_.reset();
  util_bg_deco_.reset();
  util_bg_effect_.reset();
  util_bg_field_.reset();
  util_bg_particle_.reset();
  return util_bg_manager_abstract::clear();
}

}  // namespace vesk::stages::world::infinity_lobby

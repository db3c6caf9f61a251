#include "stages/dungeon_boss/util/util_bg_manager/util_bg_manager.h"

#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/field/field_enum.h"

namespace vesk::stages::dungeon_boss::util::util_bg_manager {

util_bg::util_bg() : util_bg_fixed(static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_BOSS_DUNGEON_1)) {}

util_bg_field::util_bg_field()
    : util_bg_fixed(static_cast<int>(ingame_abstract::field::field_enum::TYPE_BOSS_DUNGEON_1)) {}

util_bg_manager::util_bg_manager() = default;
util_bg_manager::~util_bg_manager() = default;

void util_bg_manager::init() {
  bg_ = std::make_unique<util_bg>();
  deco_ = std::make_unique<util_bg_deco>();
  effect_ = std::make_unique<util_bg_effect>();
  particle_ = std::make_unique<util_bg_particle>();
  field_ = std::make_unique<util_bg_field>();
}

bool util_bg_manager::refresh(int in_stage_lv, bool in_is_boss_stage) {
  if (!bg_ || !deco_ || !effect_ || !particle_ || !field_) return false;
  bg_type_ = bg_->refresh(-1, in_stage_lv, -1, in_is_boss_stage);
  if (in_stage_lv != stage_lv_) {
    bg_deco_type_ = deco_->refresh(bg_type_, in_stage_lv, bg_deco_type_, in_is_boss_stage);
    bg_effect_type_ = effect_->refresh(bg_type_, in_stage_lv, bg_effect_type_, in_is_boss_stage);
    bg_particle_type_ = particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
    field_type_ = field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
  }
  stage_lv_ = in_stage_lv;
  return true;
}

bool util_bg_manager::clear() {
  bg_.reset();
  deco_.reset();
  effect_.reset();
  particle_.reset();
  field_.reset();
  return util_bg_manager_abstract::clear();
}

}  // namespace vesk::stages::dungeon_boss::util::util_bg_manager

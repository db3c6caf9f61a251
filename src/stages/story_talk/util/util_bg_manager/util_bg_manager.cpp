/*
 * Creates the three pickers in init() and stores their answers in refresh(), where the stage reads
 * them through getters. init() has to run first.
 */
#include "stages/story_talk/util/util_bg_manager/util_bg_manager.h"

#include "stages/story_talk/util/util_bg_manager/util_bg.h"
#include "stages/story_talk/util/util_bg_manager/util_bg_field.h"
#include "stages/story_talk/util/util_bg_manager/util_bg_particle.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

void util_bg_manager::init() {
  bg_ = std::make_unique<util_bg>();
  particle_ = std::make_unique<util_bg_particle>();
  field_ = std::make_unique<util_bg_field>();
}

bool util_bg_manager::refresh(int in_stage_lv, bool in_is_boss_stage) {
  // Pickers are missing before init() and after clearing; the stored types then stay as they were.
  if (!bg_ || !particle_ || !field_) return false;
  stage_lv_ = in_stage_lv;
  // The background comes first because its type is passed to the other two pickers.
  bg_type_ = bg_->refresh(-1, in_stage_lv, -1, in_is_boss_stage);
  bg_particle_type_ = particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
  field_type_ = field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
  return true;
}

}  // namespace vesk::stages::story_talk::util::util_bg_manager

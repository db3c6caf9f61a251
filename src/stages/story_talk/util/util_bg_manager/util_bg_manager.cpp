#include "stages/story_talk/util/util_bg_manager/util_bg_manager.h"

#include "stages/story_talk/util/util_bg_manager/util_bg.h"
#include "stages/story_talk/util/util_bg_manager/util_bg_field.h"
#include "stages/story_talk/util/util_bg_manager/util_bg_particle.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

util_bg_manager::util_bg_manager() = default;
util_bg_manager::~util_bg_manager() = default;

void util_bg_manager::init() {
  util_bg_ = std::make_unique<util_bg>();
  util_bg_field_ = std::make_unique<util_bg_field>();
  util_bg_particle_ = std::make_unique<util_bg_particle>();
}

bool util_bg_manager::refresh(int in_stage_lv, bool in_is_boss_stage) {
  if (!util_bg_ || !util_bg_field_ || !util_bg_particle_) return false;
  stage_lv_ = in_stage_lv;
  bg_type_ = util_bg_->refresh(-1, in_stage_lv, -1, in_is_boss_stage);
  bg_particle_type_ = util_bg_particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
  field_type_ = util_bg_field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
  return true;
}

bool util_bg_manager::clear() {
  util_bg_.reset();
  util_bg_field_.reset();
  util_bg_particle_.reset();
  return util_bg_manager_abstract::clear();
}

}  // namespace vesk::stages::story_talk::util::util_bg_manager

/*
 * Plans the scenery from the stage level and the previous choice. The background comes first
 * because the other pickers depend on it, and the last level is kept to tell when a new chapter
 * starts.
 */
#include "stages/ingame_abstract/util/util_bg_manager.h"

#include "stages/ingame_abstract/util/util_bg.h"
#include "stages/ingame_abstract/util/util_bg_deco.h"
#include "stages/ingame_abstract/util/util_bg_effect.h"
#include "stages/ingame_abstract/util/util_bg_field.h"
#include "stages/ingame_abstract/util/util_bg_particle.h"

namespace vesk::stages::ingame_abstract::util {

namespace {
constexpr int PARTICLE_NONE = 0;
// Levels 1 to 10 give 0 and 11 to 20 give 1.
int chapter(int in_stage_lv) { return (in_stage_lv - 1) / 10; }
}  // namespace

void util_bg_manager::init() {
  set_pickers(std::make_unique<util_bg>(), std::make_unique<util_bg_deco>(), std::make_unique<util_bg_effect>(),
              std::make_unique<util_bg_particle>(), std::make_unique<util_bg_field>());
}

bool util_bg_manager::refresh(int in_stage_lv, bool in_is_boss_stage) {
  // set_pickers fills all five and clear drops them together, so testing one is enough.
  if (!bg_) return false;
  bg_type_ = bg_->refresh(bg_type_, in_stage_lv, -1, in_is_boss_stage);
  // Going from 10 to 11 counts as a change, 11 to 20 does not; a stored level below 1 means
  // nothing was chosen yet.
  const bool changed = in_stage_lv != stage_lv_ && (stage_lv_ < 1 || chapter(stage_lv_) != chapter(in_stage_lv));
  if (changed) {
    field_type_ = field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
    bg_deco_type_ = deco_->refresh(bg_type_, in_stage_lv, bg_deco_type_, in_is_boss_stage);
    bg_effect_type_ = effect_->refresh(bg_type_, in_stage_lv, bg_effect_type_, in_is_boss_stage);
    // Needs the effect chosen just above: fog rules out weather.
    bg_particle_type_ = bg_effect_type_ == util_bg_effect::EFFECT_FOG
                            ? PARTICLE_NONE
                            : particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
  }
  stage_lv_ = in_stage_lv;
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util

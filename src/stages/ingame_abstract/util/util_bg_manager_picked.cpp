/*
 * Owns the five pickers and runs them for each stage level. The background is picked first and
 * passed to the others, whose rules may depend on it; the types now held serve as the ones to
 * leave out.
 */
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

#include "stages/ingame_abstract/util/util_bg_effect.h"

namespace vesk::stages::ingame_abstract::util {

util_bg_manager_picked::util_bg_manager_picked() = default;
util_bg_manager_picked::~util_bg_manager_picked() = default;

// Takes ownership and destroys any earlier pickers; a null one makes refresh refuse.
void util_bg_manager_picked::set_pickers(picker_ptr in_bg, picker_ptr in_deco, picker_ptr in_effect,
                                         picker_ptr in_particle, picker_ptr in_field) {
  bg_ = std::move(in_bg);
  deco_ = std::move(in_deco);
  effect_ = std::move(in_effect);
  particle_ = std::move(in_particle);
  field_ = std::move(in_field);
}

void util_bg_manager_picked::set_fixed_pickers(int in_bg, int in_deco, int in_particle, int in_field) {
  set_pickers(std::make_unique<util_bg_fixed>(in_bg), std::make_unique<util_bg_fixed>(in_deco),
              std::make_unique<util_bg_effect>(), std::make_unique<util_bg_fixed>(in_particle),
              std::make_unique<util_bg_fixed>(in_field));
}

bool util_bg_manager_picked::refresh(int in_stage_lv, bool in_is_boss_stage) {
  if (!bg_ || !deco_ || !effect_ || !particle_ || !field_) return false;
  // The background picker gets -1 as current background, so its rule can rest only on the level,
  // the excluded type and the boss flag.
  bg_type_ = bg_->refresh(-1, in_stage_lv, bg_leaves_out_shown_ ? bg_type_ : -1, in_is_boss_stage);
  // A repeated call with the same level can change only the background. After clear the stored
  // level is -1, so the first real level picks everything.
  if (in_stage_lv != stage_lv_) {
    bg_deco_type_ = deco_->refresh(bg_type_, in_stage_lv, bg_deco_type_, in_is_boss_stage);
    bg_effect_type_ = effect_->refresh(bg_type_, in_stage_lv, bg_effect_type_, in_is_boss_stage);
    bg_particle_type_ = particle_->refresh(bg_type_, in_stage_lv, bg_particle_type_, in_is_boss_stage);
    field_type_ = field_->refresh(bg_type_, in_stage_lv, field_type_, in_is_boss_stage);
  }
  // Stored last, since the test above needs the previous level.
  stage_lv_ = in_stage_lv;
  return true;
}

// Afterwards refresh answers false until pickers are set again.
bool util_bg_manager_picked::clear() {
  bg_.reset();
  deco_.reset();
  effect_.reset();
  particle_.reset();
  field_.reset();
  return util_bg_manager_abstract::clear();
}

}  // namespace vesk::stages::ingame_abstract::util

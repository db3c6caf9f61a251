/*
 * Answers economy questions through one shared instance that owns two curve objects, one for gold
 * and one for rebirth points. Most methods pass their arguments straight on, so rounding and the
 * answers for out-of-range input come from those objects. Only the enemy damage is worked out
 * here.
 */
#include "logic/formula/formula_manager.h"

#include "logic/formula/util/util_gold.h"
#include "logic/formula/util/util_rebirth_point.h"

namespace vesk::logic::formula {

namespace {
constexpr int32_t DPS_STAGES_PER_STEP = 10;
constexpr double DPS_PER_STEP = 35;
}  // namespace

formula_manager& formula_manager::getInstance() {
  static formula_manager instance;
  return instance;
}

formula_manager::formula_manager()
    : util_gold_(std::make_unique<util::util_gold>()),
      util_rebirth_point_(std::make_unique<util::util_rebirth_point>()) {}

// Defined here because the header only forward-declares the two util classes, and destroying a
// unique_ptr needs the complete type.
formula_manager::~formula_manager() = default;

// The gold object is the one with state, its cost memo; the rebirth point object has no fields to
// drop.
void formula_manager::clear() { util_gold_ = std::make_unique<util::util_gold>(); }

double formula_manager::get_level_up_cost(int32_t in_lv, int32_t in_star) {
  return util_gold_->get_level_up_cost(in_lv, in_star);
}
double formula_manager::get_earn_gold(int32_t in_lv) const { return util_gold_->get_need_gold(in_lv); }
double formula_manager::get_earn_gold_using_stage(int32_t in_stage) const {
  return util_gold_->get_earn_gold_using_stage(in_stage);
}
double formula_manager::get_need_play_count_using_stage(int32_t in_stage) const {
  return util_gold_->get_need_play_count_using_stage(in_stage);
}
double formula_manager::get_reinforment_cost(int32_t in_lv, int32_t in_star) const {
  return util_rebirth_point_->get_reinforment_cost(in_lv, in_star);
}
double formula_manager::get_total_rebirth_point(int32_t in_lv, int32_t in_star) const {
  return util_rebirth_point_->get_total_rebirth_point(in_lv, in_star);
}
double formula_manager::get_earn_rebirth_point(int32_t in_stage) const {
  return util_rebirth_point_->get_earn_rebirth_point(in_stage);
}
double formula_manager::get_enemy_dps(int32_t in_stage) const {
  if (in_stage < 1) return 0;
  // Rounds up to steps of ten stages: stages 1 to 10 give 35, stage 11 gives 70.
  const int32_t steps = (in_stage + DPS_STAGES_PER_STEP - 1) / DPS_STAGES_PER_STEP;
  return steps * DPS_PER_STEP;
}

}  // namespace vesk::logic::formula

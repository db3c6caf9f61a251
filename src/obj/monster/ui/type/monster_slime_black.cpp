/*
 * Draws once whether this slime is a berserker, then asks the skill service for the buff after
 * loading, reset and revival. All three paths share one guarded start, and each runs the base step
 * first.
 */
#include "obj/monster/ui/type/monster_slime_black.h"

#include <cmath>

#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "platform/core/clock.h"

namespace vesk::obj::monster::ui::type {

namespace {

// The chance was already settled by the draw at construction, so the service is given 1.
constexpr double BERSERKER_PROB = 1;
constexpr double BERSERKER_SEC = 99999;

// The summoner's berserker probability, when the build order carries one.
double berserker_prob_of(const logic::data::monster_make_data& in_data) {
  const auto& extra = in_data.additional_info();
  // any_cast matches the exact type, so a probability stored as an int needs its own try.
  if (const auto* d = std::any_cast<double>(&extra)) return *d;
  if (const auto* i = std::any_cast<int>(&extra)) return *i;
  return NAN;
}

}  // namespace

// The order is copied to the base, not moved, since the draw reads it afterwards.
monster_slime_black::monster_slime_black(logic::data::monster_make_data in_make_data)
    : monster(in_make_data), is_use_berkerser_mode_([&] {
        const double p = berserker_prob_of(in_make_data);
        // With p = 0.3, a draw of 0.3 or less makes a berserker; NAN (no probability) and negative
        // values never do.
        return !std::isnan(p) && p >= 0 && platform::random() <= p;
      }()) {}

void monster_slime_black::start_berserker() {
  if (!is_use_berkerser_mode_ || is_dead() || !is_action_enable_state()) return;
  ::vesk::logic::services::skills().berserker_mode_start(*this, BERSERKER_PROB, BERSERKER_SEC);
}

void monster_slime_black::onLoadedArmatureSet(const platform::common_event& in_event) {
  monster::onLoadedArmatureSet(in_event);
  start_berserker();
}

bool monster_slime_black::reset() {
  if (!monster::reset()) return false;
  start_berserker();
  return true;
}

bool monster_slime_black::revival(double in_hp_ratio, bool in_is_show_notice) {
  if (!monster::revival(in_hp_ratio, in_is_show_notice)) return false;
  start_berserker();
  return true;
}

void monster_slime_black::dispose() {
  // Once cleared, start_berserker does nothing.
  is_use_berkerser_mode_ = false;
  monster::dispose();
}

}  // namespace vesk::obj::monster::ui::type

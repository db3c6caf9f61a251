/*
 * Turns a level and a per-level increment into a grown ability value, and a value into display
 * text. calc_value holds the formula; calc_value2 builds a full stat object from the four bases
 * and then overwrites the one field the type code selects, while calc_monster_skill_value applies
 * the same growth to a single base. No call leaves state behind, so their order does not matter.
 */
#include "logic/level_up/level_up_manager.h"

#include "logic/ability/ability_stat_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/level_up/level_up_enum.h"
#include "logic/util/util.h"

namespace vesk::logic::level_up {

level_up_manager& level_up_manager::getInstance() {
  static level_up_manager instance;
  return instance;
}

double level_up_manager::calc_value(int32_t in_lv, double in_ratio, double in_prob, double in_cooltime,
                                    double in_duration, int32_t in_type, double in_value) const {
  if (in_lv < 1) return 0;
  // Level 1 yields the plain base. With an increment of 0.5, level 4 gives steps of 1.5: a
  // cooltime of 10 becomes 8.5 and a ratio of 10 becomes 11.5.
  const double steps = in_value * (in_lv - 1);
  switch (in_type) {
    case level_up_enum::TYPE_RATIO:
      return in_ratio + steps;
    case level_up_enum::TYPE_DURATION:
      return in_duration + steps;
    case level_up_enum::TYPE_COOLTIME:
      return in_cooltime - steps;
    case level_up_enum::TYPE_PROB:
      return in_prob + steps;
    default:
      return 0;
  }
}

std::shared_ptr<ability::ability_stat_data> level_up_manager::calc_value2(int32_t in_index, double in_ratio,
                                                                          double in_prob, double in_cooltime,
                                                                          double in_duration, int32_t in_lv,
                                                                          int32_t in_type, double in_value) const {
  // Starting from all four bases means an unknown type returns them untouched. Below level 1 with
  // a known type, the growing field becomes 0 while the other three keep their bases.
  auto out = std::make_shared<ability::ability_stat_data>(in_index, in_ratio, in_prob, in_cooltime, in_duration);
  const double v = calc_value(in_lv, in_ratio, in_prob, in_cooltime, in_duration, in_type, in_value);
  switch (in_type) {
    case level_up_enum::TYPE_RATIO:
      out->set_ratio(v);
      break;
    case level_up_enum::TYPE_DURATION:
      out->set_duration(v);
      break;
    case level_up_enum::TYPE_COOLTIME:
      out->set_cooltime(v);
      break;
    case level_up_enum::TYPE_PROB:
      out->set_probability(v);
      break;
    default:
      break;
  }
  return out;
}

double level_up_manager::calc_monster_skill_value(double in_base, double in_value, int32_t in_lv) const {
  if (in_lv < 1) return 0;
  return in_base + (in_lv - 1) * in_value;
}

std::string level_up_manager::str_value(int32_t in_type, double in_value) const {
  using game::UserCurrency;
  switch (in_type) {
    case level_up_enum::TYPE_RATIO:
    case level_up_enum::TYPE_PROB:
      return UserCurrency::number_text(util::util::convert_percent(in_value)) + "%";
    case level_up_enum::TYPE_DURATION:
    case level_up_enum::TYPE_COOLTIME:
      return UserCurrency::number_text(util::util::convert_decimal_point(in_value)) +
             lang::lang_manager::getInstance().get_text(lang::lang_enum::TIME_SEC_BRIEF);
    // An unknown type gets neither a conversion nor a unit.
    default:
      return UserCurrency::number_text(in_value);
  }
}

}  // namespace vesk::logic::level_up

/*
 * Keeps five stat ratios, adds to them and cuts them down to caps worked out from a tower stage.
 * Both capping paths share caps_at() and is_over(): hold_to_caps() works silently on a stage it is
 * given, while check_exception() asks the dungeon service for the stage and builds a notice. They
 * work on the stored ratios directly, not through get(), so the balancing switch does not affect
 * them.
 */
#include "obj/unit/info/unit_berry_info.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/record_reader.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/unit/stat/stat_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::unit::info {

namespace {

// The position in this table is the field number used throughout, so its order must match the add
// and read methods.
constexpr const char* KEYS[5] = {"a_a", "d_a", "sa_a", "sd_a", "h_a"};

// A ratio as a percent with one decimal, the ".0" left out (0.7 -> "70", 0.665 -> "66.5").
std::string percent_text(double in_ratio) {
  const double percent = obj::unit::stat::stat_manager::convert_to_percent(in_ratio);
  if (percent == std::floor(percent)) return std::to_string(static_cast<long long>(percent));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", percent);
  return buf;
}

}  // namespace

nlohmann::json unit_berry_info::save() const {
  nlohmann::json out = nlohmann::json::object();
  for (int i = 0; i < 5; ++i) out[KEYS[i]] = get(i);
  return out;
}

bool unit_berry_info::load(const nlohmann::json* in_record) {
  if (!in_record) return false;
  common_lib::save_data::record_reader r(in_record);
  // Read into a local array first, so a record the reader rejects leaves the stored ratios as they
  // were.
  std::array<double, 5> ratios{};
  for (std::size_t i = 0; i < ratios.size(); ++i) ratios[i] = r.get_num(KEYS[i], 0, 0);
  if (!r.ok()) return false;
  for (std::size_t i = 0; i < ratios.size(); ++i) ratios_[i] = ratios[i];
  return true;
}

bool unit_berry_info::reset() {
  ratios_.fill(0);
  return true;
}

bool unit_berry_info::add(int in_field, double in_value) {
  // Written as a negation so that NaN is refused along with zero and negative values. The field
  // number is not checked here; it must be 0 to 4.
  if (!(in_value > 0)) return false;
  ratios_[in_field] += in_value;
  return true;
}

double unit_berry_info::get(int in_field) const { return conf::is_balancing_test() ? 0 : ratios_[in_field]; }

// Each three stages give one step of 0.01, dealt out in field order. Stage 21 gives k = 7, so q =
// 1 and r = 2: fields 0 and 1 get 0.02, the others 0.01. The last field rises only when a round of
// five steps is complete.
std::array<double, 5> unit_berry_info::caps_at(int in_tower_stage) {
  const int k = in_tower_stage / 3;
  std::array<double, 5> caps{};
  if (k >= 1) {
    const int q = k / 5, r = k % 5;
    for (int i = 0; i < 5; ++i) caps[i] = (q + (i < 4 && r >= i + 1 ? 1 : 0)) * 0.01;
  }
  return caps;
}

// Compares in whole thousandths, so a smaller excess is let through: against a cap of 0.01, a
// ratio of 0.0105 gives 10 on both sides and stays, while 0.0115 gives 11 and is over.
bool unit_berry_info::is_over(double in_ratio, double in_cap, bool in_has_step) {
  return in_has_step ? std::floor(in_ratio * 1000) > std::floor(in_cap * 1000) : in_ratio > 0;
}

bool unit_berry_info::hold_to_caps(int in_tower_stage) {
  const auto caps = caps_at(in_tower_stage);
  const bool has_step = in_tower_stage / 3 >= 1;
  bool lowered = false;
  for (int i = 0; i < 5; ++i) {
    if (is_over(ratios_[i], caps[i], has_step)) {
      ratios_[i] = caps[i];
      lowered = true;
    } else if (!has_step) {
      // Reached with a ratio of zero or below, so clearing a negative one is not reported as
      // lowered.
      ratios_[i] = 0;
    }
  }
  return lowered;
}

bool unit_berry_info::check_exception(bool in_is_infinity_tower_restore) {
  // Cleared before anything else, so last_message() is empty after a check that lowers nothing.
  last_message_.clear();
  const int stage =
      logic::services::dungeons().get_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
  const int k = stage / 3;
  // Before the first step every cap is 0. A ratio cut to 0 there is a change like any
  // other: it is reported, so that the caller saves and the player is told.
  const auto caps = caps_at(stage);
  const auto& lang = logic::lang::lang_manager::getInstance();
  std::string msg = lang.get_text(in_is_infinity_tower_restore ? logic::lang::lang_enum::BERRY_RESTORE_INFINITY_TOWER
                                                               : logic::lang::lang_enum::BERRY_RESTORE);
  bool lowered = false;
  for (int i = 0; i < 5; ++i) {
    // Kept because the notice line shows the value before and after the cut.
    const double old = ratios_[i];
    const bool over = is_over(old, caps[i], k >= 1);
    if (!over) {
      if (k < 1) ratios_[i] = 0;  // a negative stray value goes to 0 too
      continue;
    }
    ratios_[i] = caps[i];
    lowered = true;
    msg += "\n" + logic::lang::lang_manager::fill("{0} : {1}% -> {2}%",
                                                  {obj::unit::stat::stat_manager::getInstance().str_name(i),
                                                   percent_text(old), percent_text(caps[i])});
  }
  if (!lowered) return false;
  last_message_ = msg;
  ::vesk::ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_HERO_BERRY_RESET,
                                                            msg);
  return true;
}

}  // namespace vesk::obj::unit::info

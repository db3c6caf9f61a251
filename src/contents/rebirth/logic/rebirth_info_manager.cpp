/*
 * Holds the rebirth record in memory, converts it to and from JSON, and works out the points and
 * level cap bonus that follow from it. The setters and add_rebirth_stone_total change memory
 * alone, so a caller that wants the change kept must call save afterwards. reset is the exception
 * and writes by itself. The payout combines the current stage from the dungeon service with the
 * rules and bonus of rebirth_manager.
 */
#include "contents/rebirth/logic/rebirth_info_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/rebirth/logic/data/save_data.h"
#include "contents/rebirth/logic/rebirth_enum.h"
#include "contents/rebirth/logic/rebirth_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::rebirth::logic {

namespace {
constexpr const char* KEY_STAGE_MAX = "r_s_m";
constexpr const char* KEY_COUNT = "r_c";
constexpr const char* KEY_STONE_TOTAL = "rs_t";
}  // namespace

rebirth_info_manager& rebirth_info_manager::getInstance() {
  static rebirth_info_manager instance;
  // A function-local static, so the reset hook is joined once, on the first call. The hook runs
  // clear and not reset, which means it does not write the save group.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void rebirth_info_manager::clear() {
  rebirth_stage_max_ = 0;
  rebirth_count_ = 0;
  rebirth_stone_total_ = 0;
  is_x2_ = false;
}

bool rebirth_info_manager::reset() {
  clear();
  save();
  return true;
}

nlohmann::json rebirth_info_manager::save_info() const {
  return {{KEY_STAGE_MAX, rebirth_stage_max_}, {KEY_COUNT, rebirth_count_}, {KEY_STONE_TOTAL, rebirth_stone_total_}};
}

bool rebirth_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  using reader_t = common_lib::save_data::record_reader;
  // The fields are read into locals first and copied to the members after the ok check, so a bad
  // field cannot leave the record half loaded.
  reader_t r(in_obj);
  // A stage, held like the dungeons' stages: above it the heroine's level cap (and with it
  // the bound of her reinforcement) would grow past what any record reaches.
  const int32_t stage_max = r.get_int(KEY_STAGE_MAX, 0, 0, reader_t::LEVEL_CAP);
  const int32_t count = r.get_int(KEY_COUNT, 0, 0);
  const double stone_total = r.get_num(KEY_STONE_TOTAL, 0, 0);
  // A record that does not read changes nothing.
  if (!r.ok()) return false;
  rebirth_stage_max_ = stage_max;
  rebirth_count_ = count;
  rebirth_stone_total_ = stone_total;
  return true;
}

void rebirth_info_manager::save() { (void)data::save_data::getInstance().save(); }

bool rebirth_info_manager::add_rebirth_stone_total(double in_value) {
  // Written as a negated comparison so that NaN is refused too; in_value < 1 would let it through
  // and spoil the total for good.
  if (!(in_value >= 1)) return false;
  rebirth_stone_total_ += in_value;
  return true;
}

void rebirth_info_manager::set_rebirth_stage_max(int32_t in_v) {
  // An equal stage passes and stores the same value; a lower one is dropped, so the level cap
  // bonus cannot shrink through this setter.
  if (in_v < 1 || in_v < rebirth_stage_max_) return;
  rebirth_stage_max_ = in_v;
}

void rebirth_info_manager::set_rebirth_count(int32_t in_v) {
  if (in_v < 1) return;
  rebirth_count_ = in_v;
}

double rebirth_info_manager::earn_rebirth_point() const {
  auto& dungeons = ::vesk::logic::services::dungeons();
  const int32_t stage = dungeons.get_current_stage(dungeons.get_normal_dungeon_index());
  auto& rules = rebirth_manager::getInstance();
  // Below the enable stage the formula is not asked at all. At exactly that stage the rebirth
  // already pays what the formula gives.
  if (stage < rules.rebirth_enable_stage()) return 0;
  double p = ::vesk::logic::formula::formula_manager::getInstance().get_earn_rebirth_point(stage);
  if (p == 0) return 0;
  const double r = rules.total_buff_ratio();
  // Adding 0.5 before floor rounds halves up: 10 points with a ratio of 0.25 give 12.5, paid as
  // 13. Without a positive ratio the formula's value is returned unrounded.
  if (r > 0) p = std::floor(p * (1 + r) + 0.5);
  return p;
}

int32_t rebirth_info_manager::hero_max_lv_add() const { return hero_max_lv_add_at(rebirth_stage_max_); }

int32_t rebirth_info_manager::hero_max_lv_add_at(int32_t in_stage_max) {
  // The integer division must come first, since it drops the unfinished hundred: stage 250 gives 2
  // * 5 = 10, and stage 99 gives 0.
  return in_stage_max / rebirth_enum::HERO_MAX_LV_ADD_STAGE * rebirth_enum::HERO_MAX_LV_ADD;
}

}  // namespace vesk::contents::rebirth::logic

// The save group of this record is made here.
template vesk::contents::rebirth::logic::data::save_data&
vesk::contents::rebirth::logic::data::save_data::getInstance();

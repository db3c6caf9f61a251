/*
 * Saves and loads one owned artifact and derives its star and abilities from its table row. load
 * only sets the index and level; refresh_stat then computes the abilities, so it has to run before
 * ability_vec() is read.
 */
#include "contents/artifact/logic/info/artifact_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/data/local_data.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/level_up/level_up_manager.h"

namespace vesk::contents::artifact::logic::info {

nlohmann::json artifact_info::save() const { return {{"i", index_}, {"l", lv_}}; }

bool artifact_info::load(const nlohmann::json* in_record) {
  if (!in_record || !in_record->is_object()) return false;
  common_lib::save_data::record_reader r(in_record);
  index_ = r.get_int("i", -1);
  lv_ = r.get_int("l", -1, -1, common_lib::save_data::record_reader::LEVEL_CAP);
  return true;
}

void artifact_info::set_lv(int32_t in_lv) {
  if (in_lv < 1) return;
  lv_ = in_lv;
  refresh_stat(true);
}

bool artifact_info::refresh_stat(bool in_force) {
  // did_refresh_ is set only after a row was found, so an artifact that has not yet had one tries
  // again on the next unforced call.
  if (!in_force && did_refresh_) return false;
  // Emptied before the lookup, so a missing row leaves no abilities from an earlier level.
  ability_vec_.clear();
  const auto row = data::local_data::getInstance().get_data_using_index(index_);
  if (!row) return false;
  star_ = row->star();
  const auto& levels = vesk::logic::level_up::level_up_manager::getInstance();
  for (const auto& ability : row->ability_data_vec())
    ability_vec_.push_back(levels.calc_value2(ability.index(), ability.ratio(), ability.prob(), ability.cooltime(),
                                              ability.duration(), lv_, ability.level_up_inc_type(),
                                              ability.level_up_inc_value()));
  did_refresh_ = true;
  return true;
}

}  // namespace vesk::contents::artifact::logic::info

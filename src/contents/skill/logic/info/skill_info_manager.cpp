/*
 * Owns the player's learned skills, the passive-slot flag and a separate store for the opponent's
 * skills. Both loads go through load_into, which turns each JSON record into a skill_info, and
 * later lookups, refreshes and saves work on those objects. Learned skills and the flag belong to
 * two save groups, so a change has to be saved through the right one.
 */
#include "contents/skill/logic/info/skill_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "conf.h"
#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/unit/util/skill_rules.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::skill::logic::info {

skill_info_manager& skill_info_manager::getInstance() {
  static skill_info_manager instance;
  // The static initialiser joins the reset registry once, however often getInstance is called.
  static const bool joined = platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void skill_info_manager::clear() {
  data_.reset();
  has_passive_slot_ = false;
  // Destroys the opponent's store, while reset_enemy only empties it. After this, reset_enemy
  // returns false until load_info_enemy creates a store again.
  data_enemy_.reset();
}

nlohmann::json skill_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  for (int32_t i : data_.index_vec())
    if (auto item = data_.get<skill_info>(i)) out[std::to_string(i)] = item->save();
  return out;
}

// Adds to in_store without emptying it first, so both callers reset it beforehand. Data that is
// not an object is refused before the store is touched.
bool skill_info_manager::load_into(common_lib::data::data_struct& in_store, const nlohmann::json& in_data) {
  if (!in_data.is_object()) return false;
  common_lib::save_data::record_reader r(in_data);
  r.for_each_indexed("skill", [&](int32_t in_index, const nlohmann::json& in_record) {
    auto item = std::make_shared<skill_info>(in_index);
    // Loading the item also derives its battle values, so skills are ready for use without a
    // separate refresh when their rows exist.
    if (!item->load(&in_record)) return false;
    in_store.add(in_index, item);
    return true;
  });
  // A record that does not read leaves no skill learned, never half of it.
  if (!r.ok()) in_store.reset();
  return r.ok();
}

bool skill_info_manager::load_info(const nlohmann::json* in_data) {
  if (!in_data) return false;
  // Loading replaces the learned skills and does not merge. The old ones are gone even when the
  // new data is then refused.
  data_.reset();
  return load_into(data_, *in_data);
}

bool skill_info_manager::load_info_enemy(const nlohmann::json* in_data) {
  if (!in_data) return false;
  // The store is created by the first opponent load, so data_enemy() returns null before that.
  if (!data_enemy_)
    data_enemy_ = std::make_unique<common_lib::data::data_struct>();
  else
    data_enemy_->reset();
  return load_into(*data_enemy_, *in_data);
}

bool skill_info_manager::reset_enemy() {
  if (!data_enemy_) return false;
  data_enemy_->reset();
  return true;
}

std::shared_ptr<skill_info> skill_info_manager::add_item(int32_t in_index, bool in_need_save,
                                                         bool in_need_refresh_stat) {
  // An already learned skill gives nullptr, not the existing item, so callers must check the
  // result.
  if (in_index < 0 || get_info(in_index)) return nullptr;
  auto item = std::make_shared<skill_info>(in_index);
  data_.add(in_index, item);
  // Runs before the save because it can change the level, as in a balancing test. When skipped,
  // the battle values stay 0 until a later refresh.
  if (in_need_refresh_stat) item->refresh_stat(true, true);
  if (in_need_save) save();
  return item;
}

bool skill_info_manager::remove_item(int32_t in_index) {
  // Removing a skill that is not learned returns false and writes nothing.
  if (!data_.remove(in_index)) return false;
  save();
  return true;
}

std::shared_ptr<skill_info> skill_info_manager::get_info(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return data_.get<skill_info>(in_index);
}

std::shared_ptr<skill_info> skill_info_manager::get_info_enemy(int32_t in_index) const {
  if (in_index < 0 || !data_enemy_) return nullptr;
  return data_enemy_->get<skill_info>(in_index);
}

int32_t skill_info_manager::get_level(int32_t in_index) const {
  const auto item = get_info(in_index);
  // Learned levels start at 1, so -1 can only mean the skill is not learned.
  return item ? item->level() : -1;
}

double skill_info_manager::get_cooltime(int32_t in_index, double in_reduce_ratio, int32_t in_reduce_sec,
                                        double in_default_cooltime) const {
  return obj::unit::util::skill_rules::get_cooltime(in_index, in_reduce_ratio, in_reduce_sec, in_default_cooltime);
}

int32_t skill_info_manager::get_duration(int32_t in_index) const {
  const auto item = get_info(in_index);
  // The cast drops the fraction, so a duration of 2.9 reads as 2.
  return item ? static_cast<int32_t>(item->duration()) : -1;
}

double skill_info_manager::get_probability(int32_t in_index) const {
  const auto item = get_info(in_index);
  return item ? item->probability() : -1;
}

bool skill_info_manager::check_exception() {
  skill_manager::getInstance().check_exception();
  return true;
}

bool skill_info_manager::refresh_stat(bool in_is_force) {
  // Returns false only when nothing is learned; a skill that fails to refresh does not affect the
  // result. A forced call holds the shield to MAX_LEVEL_SHIELD, which loading does not do.
  if (data_.size() == 0) return false;
  for (int32_t i : data_.index_vec())
    if (auto item = data_.get<skill_info>(i)) item->refresh_stat(in_is_force, true);
  return true;
}

bool skill_info_manager::save() { return data::save_data::getInstance().save(); }

// Writes both groups because the flag is saved apart from the skills. The opponent's copy is kept.
bool skill_info_manager::reset() {
  data_.reset();
  has_passive_slot_ = false;
  data::save_data::getInstance().save();
  data::save_data_etc::getInstance().save();
  return true;
}

// Loading passes false for in_need_save; a change made in play needs true to be written.
bool skill_info_manager::set_has_passive_slot(bool in_value, bool in_need_save) {
  has_passive_slot_ = in_value;
  if (in_need_save) data::save_data_etc::getInstance().save();
  return true;
}

}  // namespace vesk::contents::skill::logic::info

// The save group of these records is made here.
template vesk::contents::skill::logic::data::save_data& vesk::contents::skill::logic::data::save_data::getInstance();

/*
 * Ties an owned item to its item record and, through that, to the base record, and answers name,
 * type and grade from these two links. The links are cached pointers looked up by item index, so
 * construction, load and clone each end by linking again. The re-rolls take the item record as
 * their source and replace or rewrite the values held in this object. Toggling the lock saves the
 * change itself.
 */
#include "contents/equipment/logic/info/equipment_info.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/stat_obj/util/util_make_random_info.h"

namespace vesk::contents::equipment::logic::info {

using stat_obj::util::util_make_random_info;

equipment_info::equipment_info(int32_t in_inventory_index, int32_t in_equipment_index)
    : stat_obj_info(in_inventory_index, in_equipment_index) {
  link();
}

void equipment_info::link() {
  // The base record is reached through the item record, so an unknown item index sets both
  // pointers to null instead of keeping those of an earlier index.
  data_ = data::local_data::getInstance().get_data(obj_index());
  base_data_ = data_ ? base_data::local_data::getInstance().get_data_using_index(data_->base_index()) : nullptr;
}

bool equipment_info::load(const nlohmann::json* in_record) {
  if (!stat_obj_info::load(in_record)) return false;
  link();
  return true;
}

// Without a base record type() is -1, which matches no single group, so all four item groups are
// written.
void equipment_info::save_data() { equipment_info_manager::getInstance().save_to_client(type()); }

bool equipment_info::toggle_lock() {
  stat_obj_info::toggle_lock();
  save_data();
  equipment_manager::getInstance().dispatch_refresh_item(inventory_index());
  return true;
}

std::string equipment_info::name() const { return base_data_ ? base_data_->name() : std::string(); }

int32_t equipment_info::name_sub_type() const { return base_data_ ? base_data_->name_sub_type() : -1; }

bool equipment_info::clone(const equipment_info* in_source) {
  if (!in_source) return false;
  set_reinforcement_lv(in_source->reinforcement_lv());
  set_obj_index(in_source->equipment_index());
  // An absent stat list is copied as absent, not as an empty list; stat_reset_value() tells the
  // two apart. The abilities below follow the same rule.
  set_stat_vec(in_source->stat_vec_data() ? std::optional<stat_vec>(clone_stat_data(in_source->stat_vec_data()))
                                          : std::nullopt);
  set_ability_vec(in_source->ability_vec_data()
                      ? std::optional<ability_vec>(clone_ability_data(in_source->ability_vec_data()))
                      : std::nullopt);
  // Must follow set_obj_index(), because link() looks the records up by the new index.
  link();
  return true;
}

bool equipment_info::make_all_stat() { return roll_all(data_.get()); }

bool equipment_info::stat_reset_all() {
  if (!data_) return false;
  set_stat_vec(util_make_random_info::getInstance().make_stat(data_.get()));
  sort_stat_vec();
  return true;
}

bool equipment_info::ability_reset() {
  if (!data_) return false;
  set_ability_vec(util_make_random_info::getInstance().make_ability(data_.get()));
  return true;
}

bool equipment_info::stat_reset_value() {
  // The list must exist before it is dereferenced below, since its values are rewritten in place.
  if (!data_ || !stat_vec_data()) return false;
  return util_make_random_info::getInstance().reset_stat(data_.get(), &*stat_vec_mut());
}

bool equipment_info::check_exception() {
  if (!data_) return false;
  // A damaged wood set piece is rolled anew whole; nothing else is repaired then.
  if (equipment_manager::getInstance().is_wood_set(equipment_index()) && check_exception_stat_count(data_.get())) {
    make_all_stat();
    return true;
  }
  // Both checks run before the results are joined; putting the calls straight into the || would
  // skip the ability repair whenever a stat had changed.
  const bool stats_changed = check_exception_stat(data_.get());
  const bool abilities_changed = check_exception_ability(data_.get());
  return stats_changed || abilities_changed;
}

int32_t equipment_info::base_index() const { return data_ ? data_->base_index() : -1; }

int32_t equipment_info::type() const { return base_data_ ? base_data_->type() : -1; }

int32_t equipment_info::grade() const { return data_ ? data_->grade() : -1; }

int32_t equipment_info::total_stat_size() const {
  if (!data_) return 0;
  // A sub index of -1 means no companion: 3 stats and 2 abilities give 5 rows, or 6 with a
  // companion.
  return stat_size() + ability_size() + (data_->equipment_sub_index() != -1 ? 1 : 0);
}

}  // namespace vesk::contents::equipment::logic::info

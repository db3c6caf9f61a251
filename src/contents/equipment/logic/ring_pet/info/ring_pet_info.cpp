/*
 * An owned ring pet: the base class keeps level, stats and abilities, while data_ points to the
 * table kind that obj_index() names. link() resolves that pointer and must follow every change of
 * the index. When no kind is found, the getters answer -1 or an empty name and the ability stays
 * off.
 */
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"

namespace vesk::contents::equipment::logic::ring_pet::info {

ring_pet_info::ring_pet_info(int32_t in_inventory_index, int32_t in_ring_pet_index)
    : stat_obj_info(in_inventory_index, in_ring_pet_index) {
  link();
}

void ring_pet_info::link() { data_ = data::local_data::getInstance().get_data_using_index(obj_index()); }

bool ring_pet_info::load(const nlohmann::json* in_record) {
  if (!stat_obj_info::load(in_record)) return false;
  // The constructor linked the index it was given; the record may name another kind.
  link();
  return true;
}

// Takes over level, kind, stats and abilities, but leaves this item's own inventory index alone,
// so the copy keeps its place.
bool ring_pet_info::clone(const ring_pet_info* in_source) {
  if (!in_source) return false;
  set_reinforcement_lv(in_source->reinforcement_lv());
  set_obj_index(in_source->ring_pet_index());
  set_stat_vec(in_source->stat_vec_data());
  set_ability_vec(in_source->ability_vec_data());
  link();
  return true;
}

bool ring_pet_info::make_all_stat() { return roll_all(data_.get()); }

bool ring_pet_info::toggle_lock() {
  stat_obj_info::toggle_lock();
  // Saving is requested before the event goes out, so listeners run after the new lock state has
  // been handed over.
  save_data();
  ring_pet_manager::getInstance().dispatch_refresh_item(inventory_index());
  return true;
}

void ring_pet_info::save_data() { (void)ring_pet_info_manager::getInstance().save(); }

bool ring_pet_info::check_exception() {
  if (!data_) return false;
  // Both checks run before the results are joined; written as one || expression, a changed stat
  // would skip the ability repair.
  const bool stats_changed = check_exception_stat(data_.get());
  const bool abilities_changed = check_exception_ability(data_.get());
  return stats_changed || abilities_changed;
}

int32_t ring_pet_info::grade() const { return data_ ? data_->grade() : -1; }

int32_t ring_pet_info::pet_index() const { return data_ ? data_->pet_index() : -1; }

std::string ring_pet_info::name() const { return data_ ? data_->name() : std::string(); }

int32_t ring_pet_info::max_reinforcement_lv() const { return ring_pet_enum::MAX_REINFORCEMENNT_LV; }

bool ring_pet_info::is_enable_ability(bool in_is_enemy) const {
  if (!data_ || data_->grade() != ring_pet_enum::GRADE_UNIQUE) return false;
  if (reinforcement_lv() < ring_pet_enum::ABILITY_ENANLE_REINFOREMENT_LV) return false;
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  // The bound pet is looked up on the side that owns the ring pet, so an opponent's ability
  // depends on the opponent's pet. A pet that is not found leaves the ability off.
  const auto* pet = in_is_enemy ? pets.get_item_enemy(data_->pet_index()) : pets.get_item(data_->pet_index());
  return pet && pet->star() >= ring_pet_enum::ABILITY_ENABLE_STAR;
}

}  // namespace vesk::contents::equipment::logic::ring_pet::info

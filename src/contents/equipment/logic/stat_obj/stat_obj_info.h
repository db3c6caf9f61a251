#pragma once
// One owned copy of a stat item kind (an equipment item or a ring pet): its rolled stats
// (kept sorted by stat id) and abilities (in roll order), reinforcement level, lock and
// place in its inventory. Writes and reads its save record {"in_i", "e_i", "l", "i_l",
// "s", "a"} and repairs values that no longer fit the tables. Owned by its inventory.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/stat/stat_data.h"

namespace vesk::contents::equipment::logic::stat_obj {

class stat_obj_data;

class stat_obj_info : public common_lib::data::data_object {
 public:
  using stat_vec = std::vector<obj::unit::stat::stat_data>;
  using ability_vec = std::vector<vesk::logic::ability::ability_stat_data>;

  stat_obj_info(int32_t in_inventory_index, int32_t in_obj_index);
  ~stat_obj_info() override = default;

  nlohmann::json save() const;
  // False for no record, or a record whose fields are of the wrong kinds, down to each
  // stat and ability (the copy is then unchanged); a missing "s" or "a" leaves that
  // list none.
  virtual bool load(const nlohmann::json* in_record);
  // Flips the lock and shows the locked or unlocked notice; true.
  virtual bool toggle_lock();
  // Writes the copy's save group; nothing in the base.
  virtual void save_data() {}
  virtual std::string name() const { return {}; }
  virtual int32_t name_sub_type() const { return -1; }

  int32_t inventory_index() const { return inventory_index_; }
  void set_inventory_index(int32_t in_index) { inventory_index_ = in_index; }
  int32_t obj_index() const { return obj_index_; }
  // Reads 0 while the balancing-test switch is on.
  int32_t reinforcement_lv() const;
  void set_reinforcement_lv(int32_t in_lv) { reinforcement_lv_ = in_lv; }
  bool is_lock() const { return is_lock_; }

  const std::optional<stat_vec>& stat_vec_data() const { return stat_vec_; }
  const std::optional<ability_vec>& ability_vec_data() const { return ability_vec_; }
  int32_t stat_size() const { return stat_vec_ ? static_cast<int32_t>(stat_vec_->size()) : 0; }
  int32_t ability_size() const { return ability_vec_ ? static_cast<int32_t>(ability_vec_->size()) : 0; }
  const obj::unit::stat::stat_data* get_stat(int32_t in_position) const;
  const obj::unit::stat::stat_data* get_stat_using_index(int32_t in_stat_id) const;
  const vesk::logic::ability::ability_stat_data* get_ability(int32_t in_position) const;
  // The stat with the bonus of the copy's reinforcement level; none when it lacks it.
  std::optional<obj::unit::stat::stat_data> get_stat_include_reinforcement_using_index(int32_t in_stat_id) const;
  // The stat list with the bonus; none for no or an empty list or a level above 30.
  std::optional<stat_vec> stat_include_reinforcement_vec() const;

  // Sorts the stats by id; false for no or an empty list.
  bool sort_stat_vec();
  static stat_vec clone_stat_data(const std::optional<stat_vec>& in_source);
  static ability_vec clone_ability_data(const std::optional<ability_vec>& in_source);

  // The three load-time repair checks against the kind's record.
  // True when the copy has stats and their count or ids do not fit the record.
  bool check_exception_stat_count(const stat_obj_data* in_data) const;
  // Clamps each stat the record knows into its range; true when one changed.
  bool check_exception_stat(const stat_obj_data* in_data);
  // Clamps each ability into its range, or rolls the list anew when the record does not
  // know one of them; true when they changed.
  bool check_exception_ability(const stat_obj_data* in_data);

 protected:
  void set_obj_index(int32_t in_index) { obj_index_ = in_index; }
  void set_stat_vec(std::optional<stat_vec> in_stats) { stat_vec_ = std::move(in_stats); }
  // Rolls every stat and ability of the kind in_data anew (the stats sorted); false
  // without a kind.
  bool roll_all(const stat_obj_data* in_data);
  void set_ability_vec(std::optional<ability_vec> in_abilities) { ability_vec_ = std::move(in_abilities); }
  std::optional<stat_vec>& stat_vec_mut() { return stat_vec_; }

 private:
  int32_t inventory_index_;
  int32_t obj_index_;
  int32_t reinforcement_lv_ = 0;
  bool is_lock_ = false;
  std::optional<stat_vec> stat_vec_;
  std::optional<ability_vec> ability_vec_;
};

// A new copy (Info, not in the inventory: index -1) of the kind in_obj_index with every
// stat rolled; none for a negative index.
template <class Info>
std::shared_ptr<Info> make_rolled(int32_t in_obj_index) {
  if (in_obj_index < 0) return nullptr;
  auto item = std::make_shared<Info>(-1, in_obj_index);
  item->make_all_stat();
  return item;
}

}  // namespace vesk::contents::equipment::logic::stat_obj

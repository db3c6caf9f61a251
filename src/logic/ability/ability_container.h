#pragma once
// The abilities one holder has (a unit's brain, a side, an info record, a global-buff
// audience), keyed by ability id in first-added order. A second value for an id is
// merged by the effect type of the id's table row: probability abilities keep the
// larger ratio, probability and duration and the smaller cooltime; stat abilities add
// their ratios; flags are set once.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vesk::logic::ability {

class ability_stat_data;

class ability_container {
 public:
  enum class entry_kind { record, number, flag };
  struct entry {
    entry_kind kind = entry_kind::number;
    std::shared_ptr<ability_stat_data> record;  // owned copy (record kind)
    double number = 0;                          // summed ratios (number kind)
  };

  ability_container();
  ~ability_container();
  ability_container(const ability_container&) = delete;
  ability_container& operator=(const ability_container&) = delete;
  ability_container(ability_container&&) noexcept;
  ability_container& operator=(ability_container&&) noexcept;

  // Merges one value by its row's effect type. Global-buff ids are refused unless
  // in_is_enable_global_buff (only the global ability store passes true).
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff = false);
  bool refresh_ability(const ability_stat_data& in_data, bool in_is_enable_global_buff = false) {
    return refresh_ability(&in_data, in_is_enable_global_buff);
  }
  // Merges every entry of another container by the kind of the entry; reads no row.
  bool copy(const ability_container* in_source);

  // Effect type 1: the stored ratio, 0 when in_is_check_enable and the use roll fails;
  // effect type 2: the sum; otherwise 0.
  double get_ratio(int32_t in_id, bool in_is_check_enable = false) const;
  double get_duration(int32_t in_id, bool in_is_check_enable = false) const;
  double get_prob(int32_t in_id) const;
  // True only for a flag entry.
  bool has_ability(int32_t in_id) const;
  // The stored record itself (changing it changes the container); none for other kinds.
  ability_stat_data* get_ability_stat_data(int32_t in_id) const;
  const entry* get_item(int32_t in_id) const;
  bool remove_item(int32_t in_id);
  bool reset();
  bool reset_after_revival() { return true; }
  void dispose();
  const std::vector<int32_t>& index_vec() const { return index_vec_; }

 private:
  void store(int32_t in_id, entry in_entry);
  void merge_record(int32_t in_id, const ability_stat_data& in_data);
  void merge_number(int32_t in_id, double in_ratio);
  void set_flag(int32_t in_id);
  const ability_stat_data* record_of_type1(int32_t in_id) const;

  std::unordered_map<int32_t, entry> items_;
  std::vector<int32_t> index_vec_;
  bool disposed_ = false;
};

}  // namespace vesk::logic::ability

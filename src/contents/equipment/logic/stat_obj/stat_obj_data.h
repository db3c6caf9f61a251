#pragma once
// Base record of a stat item kind (equipment, ring pets): the grade, the main stat range,
// the extra stat candidates with how many a copy gets, and the ability candidates with
// how many a copy gets. The stat range tables and the ability pool fill it at start-up;
// after that it is read-only and shared by every owned copy.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "common_lib/data/data_object.h"
#include "contents/equipment/logic/stat_data/equipment_stat_minmax_data.h"
#include "logic/ability/ability_stat_minmax_data.h"

namespace vesk::contents::equipment::logic {
namespace equipment_ability_data {
class equipment_ability_data;
}
namespace equipment_ability_detail_data {
class equipment_ability_detail_data;
}
}  // namespace vesk::contents::equipment::logic

namespace vesk::contents::equipment::logic::stat_obj {

class stat_obj_data : public common_lib::data::data_object {
 public:
  using stat_range = stat_data::equipment_stat_minmax_data;
  using ability_range = vesk::logic::ability::ability_stat_minmax_data;

  // Where a kind's ability candidates come from: its pool and detail tables.
  struct ability_tables {
    std::shared_ptr<equipment_ability_data::equipment_ability_data> (*pool)(int32_t in_pool_index) = nullptr;
    std::shared_ptr<equipment_ability_detail_data::equipment_ability_detail_data> (*detail)(int32_t in_detail_index) =
        nullptr;
  };
  // The tables of the loaders Pool and Detail (process-wide, by index).
  template <class Pool, class Detail>
  static ability_tables tables_of() {
    return {[](int32_t in_index) { return Pool::getInstance().get_data_using_index(in_index); },
            [](int32_t in_index) { return Detail::getInstance().get_data_using_index(in_index); }};
  }

  ~stat_obj_data() override = default;

  // "i", "g" and the ability pool named by "o_i" in in_tables (none without tables);
  // always true.
  bool load(const nlohmann::json& in_record, const ability_tables& in_tables);
  // The base fields without ability tables; the kinds read theirs.
  virtual bool load(const nlohmann::json& in_record) { return load(in_record, {}); }
  // The main stat range from "s_i", "s_mi", "s_ma"; false for no record.
  bool load_stat(const nlohmann::json* in_record);
  // The extra stat counts and the candidates of slots 1 to in_slot_count (a candidate
  // with the main stat's id is dropped); false for no record or no slot.
  bool load_add_stat(const nlohmann::json* in_record, int32_t in_slot_count);

  // The main range when its id matches, else the first extra candidate with the id.
  const stat_range* get_stat_data(int32_t in_stat_id) const;
  // The first ability candidate with that id.
  const ability_range* get_ability_data(int32_t in_ability_id) const;

  int32_t index() const { return index_; }
  int32_t grade() const { return grade_; }
  const std::shared_ptr<stat_range>& stat() const { return stat_; }
  int32_t add_stat_count_min() const { return add_stat_count_min_; }
  int32_t add_stat_count_max() const { return add_stat_count_max_; }
  // None until a stat range record filled it.
  const std::optional<std::vector<stat_range>>& add_stat_vec() const { return add_stat_vec_; }
  int32_t ability_count_min() const { return ability_count_min_; }
  int32_t ability_count_max() const { return ability_count_max_; }
  // None when the kind has no ability pool.
  const std::optional<std::vector<ability_range>>& ability_vec() const { return ability_vec_; }

 private:
  int32_t index_ = -1;
  int32_t grade_ = -1;
  std::shared_ptr<stat_range> stat_;
  int32_t add_stat_count_min_ = 0;
  int32_t add_stat_count_max_ = 0;
  std::optional<std::vector<stat_range>> add_stat_vec_;
  int32_t ability_count_min_ = 0;
  int32_t ability_count_max_ = 0;
  std::optional<std::vector<ability_range>> ability_vec_;
};

}  // namespace vesk::contents::equipment::logic::stat_obj

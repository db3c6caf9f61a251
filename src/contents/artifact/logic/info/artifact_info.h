#pragma once
// One owned artifact: its index, its level and its abilities at that level (computed
// from the table row). A plain record held by artifact_info_manager.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::artifact::logic::info {

class artifact_info {
 public:
  explicit artifact_info(int32_t in_index) : index_(in_index) {}

  nlohmann::json save() const;
  bool load(const nlohmann::json* in_record);
  // Recomputes the abilities at the level; without force only the first time.
  bool refresh_stat(bool in_force);

  int32_t index() const { return index_; }
  int32_t lv() const { return lv_; }
  // Ignores a level below 1; else stores it and recomputes the abilities.
  void set_lv(int32_t in_lv);
  // Holds an untrusted level (an opponent's document) inside 1 to in_max_lv.
  void clamp_lv(int32_t in_max_lv) { lv_ = std::clamp(lv_, 1, std::max(1, in_max_lv)); }
  int32_t star() const { return star_; }
  const std::vector<std::shared_ptr<vesk::logic::ability::ability_stat_data>>& ability_vec() const {
    return ability_vec_;
  }

 private:
  int32_t index_;
  int32_t lv_ = 1;
  int32_t star_ = -1;
  bool did_refresh_ = false;
  std::vector<std::shared_ptr<vesk::logic::ability::ability_stat_data>> ability_vec_;
};

}  // namespace vesk::contents::artifact::logic::info

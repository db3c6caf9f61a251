#pragma once
// One owned animal: its level, pieces and chosen buff, with the attack ratio and the
// buff list that follow from the level. Owned by animal_info_manager.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "logic/ability/ability_stat_data.h"

namespace vesk::obj::animal::logic::info {

class animal_info {
 public:
  using ability_vec = std::vector<::vesk::logic::ability::ability_stat_data>;

  // Level 1, no pieces; a buff animal selects its first buff.
  explicit animal_info(int in_index);

  nlohmann::json save() const;
  // False for a value that is not a record.
  bool load(const nlohmann::json& in_record);

  int index() const { return index_; }
  int lv() const { return lv_; }
  // Does not check the maximum level.
  void set_lv(int in_lv);
  int piece() const { return piece_; }
  double attack_ratio() const { return attack_ratio_; }
  int select_buff_ability_index() const { return select_buff_ability_index_; }
  // Null for an animal without buff abilities.
  const ability_vec* buff_ability_vec() const { return buff_ability_vec_.get(); }
  // The chosen entry of the buff list; null when there is none.
  const ::vesk::logic::ability::ability_stat_data* select_buff_ability() const;

  bool change_buff_ability(int in_ability_index);
  bool add_piece(int in_count);
  bool sub_piece(int in_count);

 private:
  void refresh();

  int index_ = -1;
  int lv_ = 1;
  int select_buff_ability_index_ = -1;
  int piece_ = 0;
  double attack_ratio_ = 0;
  std::unique_ptr<ability_vec> buff_ability_vec_;
};

}  // namespace vesk::obj::animal::logic::info

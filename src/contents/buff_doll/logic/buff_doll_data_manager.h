#pragma once
// The fixed doll table: per type its name and the ability ranges a roll picks from.
// Built on first use; process-wide singleton.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "logic/ability/ability_stat_minmax_data.h"

namespace vesk::contents::buff_doll::logic {

class buff_doll_data {
 public:
  buff_doll_data(int32_t in_type, std::string in_name, std::vector<vesk::logic::ability::ability_stat_minmax_data> in_v)
      : type_(in_type), name_(std::move(in_name)), ability_vec_(std::move(in_v)) {}
  int32_t type() const { return type_; }
  const std::string& name() const { return name_; }
  const std::vector<vesk::logic::ability::ability_stat_minmax_data>& ability_vec() const { return ability_vec_; }
  // The first range of that ability; null for a negative or absent id.
  const vesk::logic::ability::ability_stat_minmax_data* get_ability(int32_t in_index) const;

 private:
  int32_t type_;
  std::string name_;
  std::vector<vesk::logic::ability::ability_stat_minmax_data> ability_vec_;
};

class buff_doll_data_manager {
 public:
  static buff_doll_data_manager& getInstance();
  // Null for a type without an entry.
  const buff_doll_data* get_item(int32_t in_type) const;

 private:
  buff_doll_data_manager();
  std::map<int32_t, buff_doll_data> items_;
};

}  // namespace vesk::contents::buff_doll::logic

#pragma once
// Base of the four stat range table loaders (weapon, shield, ring, armour): each record
// names an item of the item table and fills its main stat range and extra stat
// candidates. The loaders keep no records of their own (their count stays 0), so they
// load after the item table, and a later record for the same item wins.
#include <cstdint>
#include <string>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::contents::equipment::logic::stat_data {

class equipment_stat_local_data_abstract : public common_lib::data::local_data_abstract {
 public:
  equipment_stat_local_data_abstract(std::string in_tag, std::string in_filename, int32_t in_slot_count);
  int32_t slot_count() const { return slot_count_; }
  void clear();

 protected:
  // Fills the item named by "e_i" (skipped when the item table lacks it); keeps nothing.
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  int32_t slot_count_;
};

}  // namespace vesk::contents::equipment::logic::stat_data

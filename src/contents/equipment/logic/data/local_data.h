#pragma once
// Loader of the item table "equipment": one equipment_data per array element, kept under
// the element's position (which equals its "i"), and the list queries over the records.
// Each query answers none while the table holds no record, otherwise a new list in table
// order (possibly empty). Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::contents::equipment::logic::data {

class equipment_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  using record_vec = std::vector<std::shared_ptr<equipment_data>>;

  static local_data& getInstance();

  // None for a negative index or an index the table does not hold.
  std::shared_ptr<equipment_data> get_data(int32_t in_index) const;
  std::shared_ptr<equipment_data> get_data_using_index(int32_t in_index) const { return get_data(in_index); }

  // Pickable records of exactly this grade whose base has this type.
  std::optional<record_vec> get_pick_enable_data_vec_using_type_and_grade(int32_t in_type, int32_t in_grade) const;
  // Pickable records with min <= grade <= max whose base has this type, best grade first
  // (table order within a grade).
  std::optional<record_vec> get_pic_enable_data_vec_using_type_and_grade_minmax(int32_t in_type, int32_t in_grade_min,
                                                                                int32_t in_grade_max) const;
  // Every record of the sniper ring base, pickable or not.
  std::optional<record_vec> get_ring_sniper_vec() const;
  // Every record of this grade, pickable or not.
  std::optional<record_vec> get_data_vec_using_grade(int32_t in_grade) const;
  // Every record of this base; none also for a negative base.
  std::optional<record_vec> get_data_vec_using_base_index(int32_t in_base_index) const;
  // Every record whose base has this type.
  std::optional<record_vec> get_data_vec_using_type(int32_t in_type) const;

  // Forgets every record and listener.
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
  template <class Pred>
  std::optional<record_vec> select(Pred in_pred) const;
};

}  // namespace vesk::contents::equipment::logic::data

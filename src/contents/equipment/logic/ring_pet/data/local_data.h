#pragma once
// The four ring pet table loaders. "ring_pet" keeps the kinds by position; the pool and
// detail loaders keep their records for the kinds to resolve; "ring_pet_stat" keeps
// nothing and fills the stat ranges of existing kinds, so it loads last. Process-wide.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::contents::equipment::logic::equipment_ability_data {
class equipment_ability_data;
}
namespace vesk::contents::equipment::logic::equipment_ability_detail_data {
class equipment_ability_detail_data;
}

namespace vesk::contents::equipment::logic::ring_pet::data {

class ring_pet_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();
  std::shared_ptr<ring_pet_data> get_data_using_index(int32_t in_index) const;
  // The first kind in table order bound to the pet; -1 answers the normal kind.
  std::shared_ptr<ring_pet_data> get_data_using_pet_index(int32_t in_pet_index) const;
  // The kinds bound to the listed pets, in the list's order (pets without one skipped);
  // none for an empty list.
  std::optional<std::vector<std::shared_ptr<ring_pet_data>>> get_data_vec_using_pet_index(
      const std::vector<int32_t>& in_pet_index_vec) const;
  // Every kind of the grade in table order; none for a negative grade or an empty table.
  std::optional<std::vector<std::shared_ptr<ring_pet_data>>> get_data_vec_using_grade(int32_t in_grade) const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

class ability_local_data : public common_lib::data::local_data_abstract {
 public:
  static ability_local_data& getInstance();
  std::shared_ptr<equipment_ability_data::equipment_ability_data> get_data_using_index(int32_t in_index) const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  ability_local_data();
};

class ability_detail_local_data : public common_lib::data::local_data_abstract {
 public:
  static ability_detail_local_data& getInstance();
  std::shared_ptr<equipment_ability_detail_data::equipment_ability_detail_data> get_data_using_index(
      int32_t in_index) const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  ability_detail_local_data();
};

class stat_local_data : public common_lib::data::local_data_abstract {
 public:
  static constexpr int32_t SLOT_COUNT = 10;
  static stat_local_data& getInstance();
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  stat_local_data();
};

}  // namespace vesk::contents::equipment::logic::ring_pet::data

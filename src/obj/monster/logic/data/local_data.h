#pragma once
// Loader of the monster table "monster": one monster_data per array element, kept under
// its position (which equals its "i"), plus the index lists that dungeon builders and
// summons draw from. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::obj::monster::logic::data {

class monster_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // None for a negative position or one without a row. An empty table loads the
  // embedded one (and its special abilities) first.
  std::shared_ptr<monster_data> get_data(int32_t in_index);
  std::shared_ptr<monster_data> get_data_using_material_index(int32_t in_material_index);

  // Each is none when the table holds no position at all.
  std::optional<std::vector<int>> get_boss_index_vec(bool in_is_for_summon, bool in_is_enable_martin_king);
  std::optional<std::vector<int>> get_normal_index_vec();
  std::optional<std::vector<int>> get_normal_index_vec_for_summon(int in_pos_type, int in_range_type);

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
  void load_merged() override;
  // Records in table order (positions without a record are skipped).
  std::vector<std::shared_ptr<monster_data>> records();
};

}  // namespace vesk::obj::monster::logic::data

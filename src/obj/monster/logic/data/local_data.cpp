/*
 * Turns the rows of the monster table into monster_data records and answers lookups and filtered
 * index lists from them. make_data and load_merged are hooks for the base class: the first builds
 * a record, the second adds the special abilities. The queries run ensure_loaded before they touch
 * the table, so callers need no explicit load. The list builders share records() for loading and
 * table order and differ only in their filters.
 */
#include "obj/monster/logic/data/local_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/data/monster_special_ability_local_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::monster::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("monster local data", "monster") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<monster_data>();
  record->load(in_data);
  return record;
}

// The special-ability rows look their monsters up through here while they merge.
void local_data::load_merged() { monster_special_ability_local_data::getInstance().load_data(); }

std::shared_ptr<monster_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<monster_data>(in_index);
}

std::vector<std::shared_ptr<monster_data>> local_data::records() {
  ensure_loaded();
  // Sorting works on a local copy and gives the table order that the index lists and the
  // first-match search by material depend on.
  std::vector<int32_t> positions = index_vec();
  std::sort(positions.begin(), positions.end());
  std::vector<std::shared_ptr<monster_data>> out;
  for (int32_t p : positions)
    if (auto record = get_data_using_index<monster_data>(p)) out.push_back(std::move(record));
  return out;
}

std::shared_ptr<monster_data> local_data::get_data_using_material_index(int32_t in_material_index) {
  for (auto& record : records())
    if (record->material_index() == in_material_index) return record;
  return nullptr;
}

std::optional<std::vector<int>> local_data::get_boss_index_vec(bool in_is_for_summon, bool in_is_enable_martin_king) {
  auto rows = records();
  // records() has already loaded the table, so zero here means truly empty. A filled table without
  // a match gives an empty list instead of none.
  if (item_size() == 0) return std::nullopt;
  const auto& manager = util::monster_manager::getInstance();
  std::vector<int> out;
  for (const auto& record : rows) {
    if (!manager.is_boss_type(record->type())) continue;
    const int idx = record->index();
    // With the flag set, index 24 enters even a summon list without asking is_summon_enable.
    // Otherwise it is treated like the other bosses.
    if (idx == monster_enum::INDEX_MARTIN_KING && in_is_enable_martin_king)
      out.push_back(idx);
    else if (!in_is_for_summon || manager.is_summon_enable(record->type(), idx))
      out.push_back(idx);
  }
  return out;
}

std::optional<std::vector<int>> local_data::get_normal_index_vec() {
  auto rows = records();
  if (item_size() == 0) return std::nullopt;
  std::vector<int> out;
  for (const auto& record : rows)
    if (record->type() == monster_enum::TYPE_NORMAL) out.push_back(record->index());
  return out;
}

std::optional<std::vector<int>> local_data::get_normal_index_vec_for_summon(int in_pos_type, int in_range_type) {
  auto rows = records();
  if (item_size() == 0) return std::nullopt;
  const auto& manager = util::monster_manager::getInstance();
  std::vector<int> out;
  for (const auto& record : rows) {
    const auto* stat = record->base_stat();
    // A record without a base stat is dropped even when both filters are off.
    if (record->type() != monster_enum::TYPE_NORMAL || !stat) continue;
    if (!manager.is_summon_enable(monster_enum::TYPE_NORMAL, record->index())) continue;
    // -1 switches a filter off: (-1, 2) accepts any pos_type() but only a range() of 2.
    if (in_pos_type != -1 && in_pos_type != stat->pos_type()) continue;
    if (in_range_type != -1 && in_range_type != stat->range()) continue;
    out.push_back(record->index());
  }
  return out;
}

}  // namespace vesk::obj::monster::logic::data

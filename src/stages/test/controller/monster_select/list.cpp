#include "stages/test/controller/monster_select/list.h"

#include <vector>

#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"

namespace vesk::stages::test::controller::monster_select {

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  reset();
  // The table's indices in table order; asking for a row loads the table on first use.
  auto& table = obj::monster::logic::data::local_data::getInstance();
  table.get_data(0);
  const auto indexes = table.index_vec();
  if (indexes.empty()) return false;
  std::vector<std::any> entries;
  auto& monsters = obj::monster::logic::util::monster_manager::getInstance();
  for (int32_t index : indexes)
    if (auto record = monsters.get_data(index)) entries.emplace_back(record);
  return fill(in_atlas, entries);
}

}  // namespace vesk::stages::test::controller::monster_select

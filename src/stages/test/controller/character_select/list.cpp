/*
 * Turns the pet table's indices into records and hands them to fill wrapped in std::any. The
 * wrapped type matters: a row's set_info compares it by typeid and refuses anything but a
 * shared_ptr to its own record class.
 */
#include "stages/test/controller/character_select/list.h"

#include <vector>

#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"

namespace vesk::stages::test::controller::character_select {

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  std::vector<std::any> entries;
  if (auto indexes = obj::pet::logic::data::local_data::getInstance().get_all_index_vec()) {
    auto& pets = obj::pet::logic::pet_manager::getInstance();
    for (int32_t index : *indexes)
      if (auto record = pets.get_data(index)) entries.emplace_back(record);
  }
  return fill(in_atlas, entries);
}

}  // namespace vesk::stages::test::controller::character_select

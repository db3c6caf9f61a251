/*
 * Resolves a costume index to its record, and to the dress that shows it, by asking the two table
 * loaders on every call. get_dress_data() chains the lookups: costume record first, then the dress
 * index it holds. Nothing is cached here, so results depend on the tables being loaded.
 */
#include "contents/styling/logic/styling_manager.h"

#include "contents/styling/logic/data/local_data.h"
#include "contents/styling/logic/data/styling_data.h"

namespace vesk::contents::styling::logic {

styling_manager& styling_manager::getInstance() {
  static styling_manager instance;
  return instance;
}

std::shared_ptr<data::styling_data> styling_manager::get_data(int32_t in_index) const {
  return data::local_data::getInstance().get_data_using_index(in_index);
}

const obj::unit::model::dress_data* styling_manager::get_dress_data(int32_t in_index) const {
  const auto record = get_data(in_index);
  // A costume without a dress holds index -1, which the dress loader answers with null.
  return record ? dress_manager::getInstance().get_data(record->dress_index()) : nullptr;
}

dress_manager& dress_manager::getInstance() {
  static dress_manager instance;
  return instance;
}

const obj::unit::model::dress_data* dress_manager::get_data(int32_t in_dress_index) const {
  return data::dress_local_data::getInstance().get_data_using_index(in_dress_index);
}

}  // namespace vesk::contents::styling::logic

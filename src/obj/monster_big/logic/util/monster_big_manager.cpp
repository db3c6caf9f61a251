/*
 * Fetches the boss record from the table's loader on each call and caches nothing here. The text
 * getters go through get_data and turn a null record into an empty string, so callers need no null
 * check.
 */
#include "obj/monster_big/logic/util/monster_big_manager.h"

#include "obj/monster_big/logic/data/local_data.h"
#include "obj/monster_big/logic/data/monster_big_data.h"

namespace vesk::obj::monster_big::logic::util {

monster_big_manager& monster_big_manager::getInstance() {
  static monster_big_manager instance;
  return instance;
}

std::shared_ptr<data::monster_big_data> monster_big_manager::get_data(int in_index) const {
  return data::local_data::getInstance().get_data(in_index);
}

std::string monster_big_manager::get_name(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->name() : "";
}

std::string monster_big_manager::get_pic_big(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->pic_big() : "";
}

// The plain picture is the record's profile_path; the one under "big/" comes from get_pic_big.
std::string monster_big_manager::get_pic(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->profile_path() : "";
}

}  // namespace vesk::obj::monster_big::logic::util

/*
 * Passes part lookups straight to the part table's loader and keeps no records itself, so the
 * first valid lookup may load the table and a missing row comes back as null.
 */
#include "obj/monster_big/logic/part/util/monster_big_obj_manager.h"

#include "obj/monster_big/logic/part/data/local_data.h"
#include "obj/monster_big/logic/part/data/monster_big_obj_data.h"

namespace vesk::obj::monster_big::logic::part::util {

monster_big_obj_manager& monster_big_obj_manager::getInstance() {
  static monster_big_obj_manager instance;
  return instance;
}

std::shared_ptr<data::monster_big_obj_data> monster_big_obj_manager::get_data(int in_index) const {
  return data::local_data::getInstance().get_data(in_index);
}

}  // namespace vesk::obj::monster_big::logic::part::util

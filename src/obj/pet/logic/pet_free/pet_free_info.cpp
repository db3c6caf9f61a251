#include "obj/pet/logic/pet_free/pet_free_info.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::pet::logic::pet_free {

nlohmann::json pet_free_info::save() const { return nlohmann::json{{KEY_TYPE, type_}, {KEY_COUNT, count_}}; }

bool pet_free_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  type_ = ::vesk::logic::util::util::get_int_value(*in_obj, KEY_TYPE, 0);
  count_ = ::vesk::logic::util::util::get_int_value(*in_obj, KEY_COUNT, 0);
  return true;
}

}  // namespace vesk::obj::pet::logic::pet_free

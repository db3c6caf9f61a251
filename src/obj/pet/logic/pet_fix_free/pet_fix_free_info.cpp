#include "obj/pet/logic/pet_fix_free/pet_fix_free_info.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::pet::logic::pet_fix_free {

nlohmann::json pet_fix_free_info::save() const { return nlohmann::json{{KEY_COUNT, count_}}; }

bool pet_fix_free_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  count_ = ::vesk::logic::util::util::get_int_value(*in_obj, KEY_COUNT, -1);
  return true;
}

}  // namespace vesk::obj::pet::logic::pet_fix_free

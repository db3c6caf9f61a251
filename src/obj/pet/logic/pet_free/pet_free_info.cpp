/*
 * Turns one record of a type and a count into a JSON object and back.
 */
#include "obj/pet/logic/pet_free/pet_free_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::obj::pet::logic::pet_free {

nlohmann::json pet_free_info::save() const { return nlohmann::json{{KEY_TYPE, type_}, {KEY_COUNT, count_}}; }

bool pet_free_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  const int32_t type = r.get_int(KEY_TYPE, 0);
  const int32_t count = r.get_int(KEY_COUNT, 0, 0, reader_t::LEVEL_CAP);
  // Both values are read into locals first, so a count that does not read cannot leave a new type
  // beside the old count.
  if (!r.ok()) return false;
  type_ = type;
  count_ = count;
  return true;
}

}  // namespace vesk::obj::pet::logic::pet_free

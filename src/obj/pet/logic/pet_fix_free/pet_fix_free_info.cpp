/*
 * Turns one pick counter into a one-key JSON object and back.
 */
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::obj::pet::logic::pet_fix_free {

nlohmann::json pet_fix_free_info::save() const { return nlohmann::json{{KEY_COUNT, count_}}; }

bool pet_fix_free_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  const int32_t count = r.get_int(KEY_COUNT, -1, -1, reader_t::LEVEL_CAP);
  // Testing the reader before the assignment keeps the old count when the value does not read; the
  // manager then sets its counters to 0.
  if (!r.ok()) return false;
  count_ = count;
  return true;
}

}  // namespace vesk::obj::pet::logic::pet_fix_free

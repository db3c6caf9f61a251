/*
 * Writes and reads a one-member JSON object without disturbing key order, so records stored as
 * "0", "10", "2" come back in that sequence.
 */
#include "obj/animal/logic/data/util_ordered_info.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_util.h"

namespace vesk::obj::animal::logic::data::util_ordered_info {

std::string make_text(const char* in_key, const nlohmann::ordered_json& in_member) {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  obj[in_key] = in_member;
  return platform::dump_json(obj);
}

bool read_member(const std::string& in_text, const char* in_key, nlohmann::ordered_json& out_member) {
  nlohmann::ordered_json obj;
  if (!platform::parse_json(in_text, obj) || !obj.is_object()) return false;
  const auto it = obj.find(in_key);
  // An absent key still returns true with a null member; on false, out_member is left untouched.
  out_member = it != obj.end() ? std::move(*it) : nlohmann::ordered_json();
  return true;
}

}  // namespace vesk::obj::animal::logic::data::util_ordered_info

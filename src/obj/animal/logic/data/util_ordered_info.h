#pragma once
// The animal groups' info objects as text with their records in insertion order: the
// plain JSON object sorts its keys as text ("0", "1", "10", "2"), so these groups write
// and read their one member through an order-keeping object instead.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::obj::animal::logic::data::util_ordered_info {

// {in_key: in_member} as compact text.
std::string make_text(const char* in_key, const nlohmann::ordered_json& in_member);
// The member in_key of a stored info text, its keys in stored order (null when absent);
// false when the text is not a JSON object.
bool read_member(const std::string& in_text, const char* in_key, nlohmann::ordered_json& out_member);

}  // namespace vesk::obj::animal::logic::data::util_ordered_info

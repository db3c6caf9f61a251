#pragma once
// Reading the integer-keyed maps of the equipment save groups: a key counts only when it
// is the decimal text of a non-negative whole number, and the entries are taken in
// numeric order (JSON objects come back with their keys sorted as text, "10" before "2").
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesk::contents::equipment::logic::util {

// The key's number, or -1 for a key of any other form.
inline int64_t index_of_key(const std::string& in_key) {
  if (in_key.empty() || in_key.size() > 10) return -1;
  if (!std::all_of(in_key.begin(), in_key.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::stoll(in_key);
}

// The entries of in_obj under such keys, in numeric order (none for a non-object).
inline std::vector<std::pair<int64_t, const nlohmann::json*>> indexed_entries(const nlohmann::json& in_obj) {
  std::vector<std::pair<int64_t, const nlohmann::json*>> out;
  if (!in_obj.is_object()) return out;
  for (auto it = in_obj.begin(); it != in_obj.end(); ++it) {
    const int64_t key = index_of_key(it.key());
    if (key >= 0) out.emplace_back(key, &it.value());
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// The same entries for a map of records, where a record under any other key (a negative
// or malformed index) is a record the game never wrote: nothing, so that the group is
// kept aside whole instead of losing that record. Null members are skipped.
inline std::optional<std::vector<std::pair<int64_t, const nlohmann::json*>>> strict_indexed_entries(
    const nlohmann::json& in_obj) {
  std::vector<std::pair<int64_t, const nlohmann::json*>> out;
  if (!in_obj.is_object()) return out;
  for (auto it = in_obj.begin(); it != in_obj.end(); ++it) {
    if (it->is_null()) continue;
    const int64_t key = index_of_key(it.key());
    if (key < 0 || key > INT32_MAX) return std::nullopt;
    out.emplace_back(key, &it.value());
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace vesk::contents::equipment::logic::util

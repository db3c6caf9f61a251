/*
 * Links text keys to table positions twice: in a map of the loaded keys, and in the named members,
 * written through their addresses. Binding and clearing touch both, so lookups by key and reads of
 * a member agree.
 */
#include "logic/lang/lang_enum.h"

#include <string>
#include <unordered_map>

namespace vesk::logic::lang {
namespace {

constexpr lang_enum::named_id k_named_ids[] = {
#include "logic/lang/lang_enum_ids.inc"
};

// Transparent hashing so that string_view lookups build no std::string.
struct key_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view in_key) const noexcept { return std::hash<std::string_view>{}(in_key); }
};

using key_map = std::unordered_map<std::string, std::uint32_t, key_hash, std::equal_to<>>;

// Keys of the loaded table and their ids.
key_map& loaded_keys() {
  static key_map keys;
  return keys;
}

// Named members by key, built once.
const std::unordered_map<std::string_view, std::uint32_t*>& named_members() {
  static const auto members = [] {
    // The views point at the names in the constant table, so no text is copied; a repeated name
    // would keep its first member.
    std::unordered_map<std::string_view, std::uint32_t*> map;
    map.reserve(std::size(k_named_ids));
    for (const auto& named : k_named_ids) map.emplace(named.name_, named.id_);
    return map;
  }();
  return members;
}

}  // namespace

// Stops the build when the included list and the declared count differ.
static_assert(std::size(k_named_ids) == lang_enum::NAMED_ID_COUNT);

int lang_enum::idx_using_str(std::string_view in_str) {
  const auto& keys = loaded_keys();
  auto it = keys.find(in_str);
  return it == keys.end() ? -1 : static_cast<int>(it->second);
}

std::span<const lang_enum::named_id> lang_enum::named_ids() { return k_named_ids; }

// A key bound again takes the newer position: 3 and then 7 leaves 7.
void lang_enum::bind(std::string_view in_key, std::uint32_t in_pos) {
  auto& keys = loaded_keys();
  auto it = keys.find(in_key);
  if (it == keys.end()) {
    keys.emplace(std::string(in_key), in_pos);
  } else {
    it->second = in_pos;
  }
  const auto& members = named_members();
  if (auto named = members.find(in_key); named != members.end()) *named->second = in_pos;
}

// 0 is also the first table position; only idx_using_str tells an unbound key apart, with -1.
void lang_enum::clear() {
  loaded_keys().clear();
  for (const auto& named : k_named_ids) *named.id_ = 0;
}

}  // namespace vesk::logic::lang

#pragma once
// The ids of a kind list by name: an id header (stage_enum.h, popup_enums.h, menu_enum.h,
// reward_enum.h) lists the game's ids in one X-list, and a program may declare ids of its own
// beside that list, each with one line of the X-list line's shape (VESK_DECLARE_STAGE_ID and
// its like, beside each list): a test program's kinds, which the game never knows. A
// declaration defines the id's constant where the kind macros look it up and adds its name to
// the declared ids of that list, so that the registry's start-up report of the ids nothing
// registered covers the declared ids as it covers the listed ones. A declaration runs while
// the program starts; it may stand in a header that several sources include (an id joins once).
// The declared ids stay for the process.
#include <cstddef>
#include <vector>

namespace vesk::common_lib::ids {

struct named_id {
  unsigned id;
  const char* name;
};

// Whether the list holds the id (a declaration refuses, at compile time, an id the list holds).
template <std::size_t N>
constexpr bool lists(const named_id (&in_list)[N], unsigned in_id) {
  for (const auto& one : in_list)
    if (one.id == in_id) return true;
  return false;
}

// The ids that the program declared beside the list of an id header; Header is the header's
// struct (stage_enum, popup_enums, menu_enum, reward_enum).
template <class Header>
class declared_ids {
 public:
  // Adds the id under its name; an id already declared adds nothing. True, so that a
  // namespace-scope constant can hold the call.
  static bool add(unsigned in_id, const char* in_name) {
    for (const auto& one : held())
      if (one.id == in_id) return true;
    held().push_back({in_id, in_name});
    return true;
  }
  // In the order they were declared.
  static const std::vector<named_id>& all() { return held(); }

 private:
  static std::vector<named_id>& held() {
    static std::vector<named_id> ids;
    return ids;
  }
};

// The header's listed ids, then the declared ones: every id a registry of that list expects.
template <class Header, std::size_t N>
std::vector<named_id> listed_and_declared(const named_id (&in_list)[N]) {
  std::vector<named_id> out(in_list, in_list + N);
  const auto& declared = declared_ids<Header>::all();
  out.insert(out.end(), declared.begin(), declared.end());
  return out;
}

}  // namespace vesk::common_lib::ids

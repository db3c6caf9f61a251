#pragma once
// What the skill records need of a monster: name, particle form and whether it has
// special abilities by level. The default asks the monster service; tests install
// fixtures and reset() restores the default.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vesk::contents::skill::logic {

struct skill_neighbour_hooks {
  struct monster_facts {
    std::string name;
    int32_t name_sub_type = 0;
    bool has_special_ability = false;
  };
  using monster_lookup = std::function<std::optional<monster_facts>(int32_t)>;

  static monster_lookup& monster_of();
  static void reset();
};

}  // namespace vesk::contents::skill::logic

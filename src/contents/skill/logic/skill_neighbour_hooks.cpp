/*
 * Hands out the monster lookup as a replaceable function: monster_of() returns a reference to one
 * process-wide hook, so an assignment through it affects later callers until reset() puts the
 * monster service back.
 */
#include "contents/skill/logic/skill_neighbour_hooks.h"

#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"

namespace vesk::contents::skill::logic {

namespace {
std::optional<skill_neighbour_hooks::monster_facts> from_monster_service(int32_t in_index) {
  const auto monster = obj::monster::logic::util::monster_manager::getInstance().get_data(in_index);
  if (!monster) return std::nullopt;
  const auto& special = monster->special_ability_using_lv();
  // An absent ability list and an empty one both count as having no special ability.
  return skill_neighbour_hooks::monster_facts{monster->name(), monster->name_sub_type(),
                                              special.has_value() && !special->empty()};
}
}  // namespace

skill_neighbour_hooks::monster_lookup& skill_neighbour_hooks::monster_of() {
  static monster_lookup hook = from_monster_service;
  return hook;
}

void skill_neighbour_hooks::reset() { monster_of() = from_monster_service; }

}  // namespace vesk::contents::skill::logic

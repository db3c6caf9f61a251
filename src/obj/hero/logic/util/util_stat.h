#pragma once
// Builds the heroine's stat record and ability container from her table row, level and
// reinforcement level, her worn equipment (through the equipment service), her abilities, the battle's global buffs and
// her berry ratios. Stateless; the heroine manager owns the one instance.
#include <cstdint>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::hero::logic::util {

class util_stat {
 public:
  static constexpr int32_t STAR = 3;
  static constexpr int32_t UNIT_TYPE = 0;
  static constexpr int32_t ABILITY_UNIT_INDEX = 9999;
  static constexpr int32_t ABILITY_HP_WHEN_WOOD_ARMOR = 70;
  static constexpr int32_t ABILITY_ATK_WHEN_GOLD_SWORD = 293;
  static constexpr int32_t ABILITY_DEF_WHEN_WOOD_3SET = 305;
  static constexpr int32_t SKILL_SLOT_COUNT = 4;
  static constexpr int32_t BASE_WOOD_ARMOR = 141;
  static constexpr int32_t BASE_GOLD_SWORD = 27;
  static constexpr int32_t ITEM_SET_WOOD = 5;
  static constexpr int32_t WOOD_SET_PIECES = 3;

  // True when the build ran (also when a battle tutorial cut it short); false for a
  // missing input, a level below 1, or a missing record or table row. in_tutorial_rule
  // false keeps the worn items and abilities while a battle tutorial plays.
  bool refresh_stat(unit::stat::unit_stat* in_stat, ::vesk::logic::ability::ability_container* in_ability,
                    int32_t in_lv, int32_t in_reinforcement_lv, int32_t in_team, int32_t in_set_index,
                    bool in_tutorial_rule = true) const;

 private:
  void add_skill_abilities(::vesk::logic::ability::ability_container* in_ability, int32_t in_team) const;
  void correct_equipment_bonus(unit::stat::unit_stat* in_stat, int32_t in_dungeon_index, int32_t in_set_index) const;
};

}  // namespace vesk::obj::hero::logic::util

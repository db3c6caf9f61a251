#pragma once
// The stats of the monster that a monster skill brings into battle: shares of the
// heroine's stats by the skill's level, plus the monster's special abilities enabled
// at that level. Owned by skill_manager, which forwards to it; stateless.
#include <cstdint>
#include <memory>

namespace vesk::obj::unit::skill_record {
class skill_data;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::contents::skill::logic::util {

class util_monster_skill {
 public:
  // Team 2 reads the opponent's heroine and learned skill and buffs as in the PvP
  // dungeon. None without the skill's monster, its base stat or the heroine's stats.
  std::unique_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat_using_data(
      const ::vesk::obj::unit::skill_record::skill_data* in_data, int32_t in_team, int32_t in_set_index) const;
  std::unique_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat(int32_t in_skill_index, int32_t in_team,
                                                                      int32_t in_set_index) const;
  bool is_monster_skill(int32_t in_skill_index) const;
};

}  // namespace vesk::contents::skill::logic::util

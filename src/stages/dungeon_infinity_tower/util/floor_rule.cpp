/*
 * Answers questions about a floor from its number alone and keeps no state. Mini bosses and reward
 * amounts run on the three-floor group number n, so floors 1 to 3 share n = 1 and floor 4 starts n
 * = 2. A floor below 1 gives level 0 and no reward.
 */
#include "stages/dungeon_infinity_tower/util/floor_rule.h"

#include <algorithm>
#include <array>

#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::stages::dungeon_infinity_tower::util {

namespace {

using me = obj::monster::logic::data::monster_enum;
using re = obj::reward::logic::reward_enum;

constexpr int64_t STEP_BASE = 2;
constexpr int64_t STEP_BLOCK = 1000;
constexpr int BOSS_CYCLE = 20;
constexpr int MINI_BOSS_CYCLE = 10;

// The step s(F) for F >= 2: block j = (F - 2) / 1000 holds the floors 1000j + 2 to
// 1000(j + 1) + 1.
int64_t step_of_block(int64_t in_block) { return std::max(STEP_BASE, (in_block + 1) * (in_block + 2) / 2 - 1); }

}  // namespace

// Adding 2 before the truncating division rounds up: floor 3 gives 5 / 3 = 1, floor 4 gives 6 / 3
// = 2.
int64_t floor_rule::group_of(int64_t in_floor) { return in_floor < 1 ? 0 : (in_floor + 2) / 3; }

// Adds whole blocks, so a far floor costs one pass per 1000 floors. Floor 2002 adds 1000 x 2, 1000
// x 2 and 1 x 5 to the starting 1, giving 4006.
int64_t floor_rule::calc_enemy_lv(int64_t in_floor) {
  if (in_floor < 1) return 0;
  int64_t lv = 1;
  // Floors 2 .. F, a block of equal steps at a time.
  for (int64_t from = 2; from <= in_floor;) {
    const int64_t block = (from - 2) / STEP_BLOCK;
    const int64_t block_end = std::min(in_floor, STEP_BLOCK * (block + 1) + 1);
    lv += (block_end - from + 1) * step_of_block(block);
    from = block_end + 1;
  }
  return lv;
}

int floor_rule::get_boss_index(int64_t in_floor) {
  // Floor 63 gives 63 / 3 = 21, then 21 mod 20 = 1, so key 100.
  const int key = static_cast<int>((in_floor / 3) % BOSS_CYCLE) * 100;
  const int boss = logic::converter::boss::converter_boss_stage_lv_manager::getInstance().get_monster_index(key);
  // The sign is tested first, so a negative index never reaches the summon check.
  if (boss < 0 || !obj::monster::logic::util::monster_manager::getInstance().is_summon_enable(-1, boss))
    return me::INDEX_DEUS;
  return boss;
}

int floor_rule::get_mini_boss_index(int64_t in_floor) {
  static constexpr std::array<int, MINI_BOSS_CYCLE> bosses = {
      me::INDEX_MICHAEL,      me::INDEX_MIGUEL,           me::INDEX_MAGICIAN_ICE, me::INDEX_BUCKY,
      me::INDEX_BLACK_PRIEST, me::INDEX_KNIFE_BEAR,       me::INDEX_SLIME_KING,   me::INDEX_WOLF,
      me::INDEX_MARTIN,       me::INDEX_SKELETON_MAGICIAN};
  // group_of is never negative, so the index stays within 0 to 9; floor 30 has n = 10 and wraps to
  // the first entry.
  return bosses[static_cast<size_t>(group_of(in_floor) % MINI_BOSS_CYCLE)];
}

floor_rule::groups floor_rule::split_normal(int in_count) {
  if (in_count < 1) return {};
  return {in_count / 3, in_count / 3, (in_count + 2) / 3};
}

std::optional<floor_rule::reward> floor_rule::reward_of(int64_t in_floor, int64_t in_best) {
  if (in_floor < 1) return std::nullopt;
  const int64_t n = group_of(in_floor);
  enum class kind { star_stone, ruby, berry } k;
  // Past this floor berries stop and parity alone chooses.
  if (in_floor <= BERRY_LAST_FLOOR)
    k = in_floor % 3 == 1 ? kind::star_stone : in_floor % 3 == 2 ? kind::ruby : kind::berry;
  else
    k = in_floor % 2 == 0 ? kind::ruby : kind::star_stone;
  switch (k) {
    case kind::star_stone:
      // Only floors below the best are refused; clearing the best floor again still pays.
      if (in_floor < in_best) return std::nullopt;
      // Floor 142 (n = 48) pays 198; from floor 145 the cap of 200 holds.
      return reward{static_cast<int>(re::TYPE_STAR_STONE), 0,
                    static_cast<double>(std::min<int64_t>(200, 10 + 4 * (n - 1)))};
    case kind::ruby:
      if (in_floor < in_best) return std::nullopt;
      // Floor 113 (n = 38) pays 79; from floor 116 the cap of 80 holds.
      return reward{static_cast<int>(re::TYPE_RUBY), 0, static_cast<double>(std::min<int64_t>(80, 5 + 2 * (n - 1)))};
    case kind::berry:
    default: {
      // n mod 5: 1 attack, 2 defence, 3 skill attack, 4 skill defence, 0 hp.
      const int r = static_cast<int>(n % 5);
      // Berries skip the best-floor test, so they pay on every clear. Floor 3 (n = 1) gives index
      // 0, floor 15 (n = 5) index 4.
      return reward{static_cast<int>(re::TYPE_BERRY), r == 0 ? 4 : r - 1, BERRY_VALUE};
    }
  }
}

}  // namespace vesk::stages::dungeon_infinity_tower::util

/*
 * Plans the enemies of one climb level as a list of entries. The base asks wave_stage for the
 * level, wave_of for the entries and enemy_level_of_stage for their level; wave_of passes the
 * level to plan_wave, which draws on the mini boss table and the list of kinds.
 */
#include "stages/dungeon_bolteron/state/state_make_monster.h"

#include <algorithm>
#include <array>
#include <vector>

#include "obj/monster/logic/data/monster_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/clock.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/game_data.h"

namespace vesk::stages::dungeon_bolteron::state {

namespace {
using me = obj::monster::logic::data::monster_enum;
constexpr const char* MAKE_ERROR = "[dungeon_bolteron state_make_monster] make monster error!";
}  // namespace

// Level 5 gives k = 1 and the first entry, 14; level 45 gives the ninth, 42; level 50 and later
// fifth levels give the last, 32.
int state_make_monster::get_mini_boss_index(int in_level) {
  static constexpr std::array<int, 10> bosses = {14, 44, 58, 59, 30, 48, 37, 36, 42, 32};
  if (in_level < 5 || in_level % 5 != 0) return -1;
  const int k = in_level / 5;
  return k >= 1 && k <= 9 ? bosses[static_cast<size_t>(k - 1)] : bosses[9];
}

const std::vector<int>& state_make_monster::normal_list(int in_level) {
  static const std::array<std::vector<int>, 5> lists = {
      {{0, 60, 53, 62}, {52, 53, 6}, {7, 39, 51}, {2, 13, 20}, {45, 23, 22}}};
  // Rounds up to tens: level 10 gives 1 and level 11 gives 2. Levels below 1 use the first list
  // and levels above 50 the last.
  const int tens = (std::max(in_level, 1) + 9) / 10;
  return lists[static_cast<size_t>(std::clamp(tens, 1, 5) - 1)];
}

// Level 5 gives five entries: the giant, mini boss 14, the Drooby with a pet index, and adds 0 and
// 60.
std::vector<state_make_monster::entry> state_make_monster::plan_wave(int in_level) {
  std::vector<entry> out;
  out.push_back({UNIT_TYPE_MONSTER_BIG, dungeon_bolteron_enum::INDEX_BOLTERON_GIANT, 0, -1, -1});
  if (const int boss = get_mini_boss_index(in_level); boss >= 0) out.push_back({UNIT_TYPE_MONSTER, boss, 0, -1, -1});
  // Integer division steps the count: levels 1 to 4 ask for none and end with the giant alone,
  // level 7 asks for 2, and from level 25 the cap of 10 holds.
  const int asked = std::min(MAX_ADDS, 2 * (in_level / 5));
  if (asked < 1) return out;
  out.push_back({UNIT_TYPE_MONSTER, me::INDEX_DROOBY, 0, UNIT_TYPE_PET,
                 obj::pet::logic::pet_manager::getInstance().random_index_for_summon()});
  const auto& kinds = normal_list(in_level);
  std::vector<int> chosen;
  int rejects = 0;
  // With three kinds and at most three of each, nine adds is the ceiling, so when ten are asked
  // the reject limit is what ends the loop.
  while (static_cast<int>(chosen.size()) < asked && rejects <= MAX_REJECTS) {
    int kind = 0;
    // The first adds take the list's kinds in order, one of each; random picks begin after that.
    if (chosen.size() < kinds.size()) {
      kind = kinds[chosen.size()];
    } else {
      kind = kinds[static_cast<size_t>(platform::random_int(0, static_cast<int>(kinds.size()) - 1))];
      if (std::count(chosen.begin(), chosen.end(), kind) >= MAX_SAME_KIND) {
        ++rejects;
        continue;
      }
    }
    // The limit counts rejects in a row, so an accepted add starts it again.
    rejects = 0;
    chosen.push_back(kind);
    out.push_back({UNIT_TYPE_MONSTER, kind, 0, -1, -1});
  }
  return out;
}

state_make_monster::state_make_monster() : state_make_monster_abstract(TAG, MAKE_ERROR) {}

int state_make_monster::wave_stage(const ingame_abstract::game_data_abstract& in_data) const {
  return in_data.stage_level();
}

std::vector<state_make_monster::entry> state_make_monster::wave_of(const ingame_abstract::game_data_abstract&,
                                                                   int in_stage) const {
  return plan_wave(in_stage);
}

int state_make_monster::enemy_level_of_stage(int in_stage) const { return game_data::calc_enemy_lv(in_stage); }

}  // namespace vesk::stages::dungeon_bolteron::state

/*
 * Plans which monsters appear in the next wave of the main progression. The base class asks
 * wave_stage for the stage and wave_of for the entries, and wave_of hands on to plan_wave. That
 * puts special monsters first, by stage number and act, and then lets the shared picker add normal
 * ones from the list of the stage's hundred.
 */
#include "stages/dungeon_story/state/state_make_monster.h"

#include <array>
#include <vector>

#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/team/enemy_team.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_story::state {

namespace {

using me = obj::monster::logic::data::monster_enum;

constexpr const char* TAG = "dungeon_story state_make_monster";
constexpr int INDEX_TARAK = 0;
constexpr int LAST_STAGE = 2000;

// Normal monsters by ceil(S / 100) mod 10.
const std::vector<int>& normal_list(int in_stage) {
  // Built once and returned by reference, so callers must not expect a copy of their own.
  static const std::array<std::vector<int>, 10> lists = {{
      {46, 23, 45, 22, 1},   // 0
      {0, 9, 60, 53, 62},    // 1
      {3, 19, 52, 53, 6},    // 2
      {21, 11, 8, 6, 40},    // 3
      {56, 57, 17, 63, 45},  // 4
      {34, 6, 45, 13, 20},   // 5
      {18, 46, 13, 51, 7},   // 6
      {61, 54, 63, 20},      // 7
      {61, 54, 63, 20},      // 8
      {40, 7, 39, 51},       // 9
  }};
  // Three entries, the same number enemy_count_of gives for stage 1.
  static const std::vector<int> tutorial(3, me::INDEX_SKELETON_TUTO);
  if (in_stage <= 1) return tutorial;
  // Rounding up keeps a 100th stage with the hundred it closes: 201 to 300 all use list 3, and 901
  // to 1000 give 10, which wraps to list 0.
  return lists[static_cast<size_t>(((in_stage + 99) / 100) % 10)];
}

// Mini bosses of the 25th stages by ceil(S / 100) mod 10.
int mini_boss(int in_stage) {
  static constexpr std::array<int, 10> bosses = {47, 10, 12, 39, 23, 22, 50, 29, 15, 1};
  // Same rounding as the normal lists: stage 125 gives 2, so monster 12.
  return bosses[static_cast<size_t>(((in_stage + 99) / 100) % 10)];
}

}  // namespace

std::vector<state_make_monster::entry> state_make_monster::plan_wave(const game_data& in_data, int in_stage) {
  std::vector<entry> out;
  const int n = in_data.current_act_appear_enemy_count();
  // No enemies left for this act means an empty wave.
  if (n < 1) return out;
  const int s = in_stage;
  if (in_data.is_boss_appear_act()) {
    // The last stage's boss comes alone: the early return leaves out normal monsters and
    // companions.
    if (s == LAST_STAGE) {
      out.push_back({UNIT_TYPE_MONSTER_BIG, INDEX_TARAK, 0, -1, -1});
      return out;
    }
    // The boss table is asked by full hundreds and repeats after 20 of them: stage 900 asks for
    // 900, stage 2100 for 100.
    int boss = logic::converter::boss::converter_boss_stage_lv_manager::getInstance().get_monster_index(
        (((s + 99) / 100) % 20) * 100);
    // A negative index means the table has no boss for that key; a fixed one stands in, so that a
    // boss act still gets its boss.
    if (boss < 0) boss = me::INDEX_DEUS;
    out.push_back({UNIT_TYPE_MONSTER, boss, me::INGAME_TYPE_BOSS, -1, -1});
    if (s == 900) {
      out.push_back({UNIT_TYPE_MONSTER, me::INDEX_BEAST, 0, -1, -1});
      out.push_back({UNIT_TYPE_MONSTER, me::INDEX_SKELETON_KING, 0, -1, -1});
    }
  }
  // Stages ending in 25, 50 or 75, in the last act only. Full hundreds are left to the boss
  // branch.
  if (in_data.is_last_act() && s % 25 == 0 && s % 100 != 0) out.push_back({UNIT_TYPE_MONSTER, mini_boss(s), 0, -1, -1});
  // Not tied to the last act, so each planned wave of such a stage gets one. It cannot meet the
  // mini boss: a multiple of both 20 and 25 is a full hundred, which both tests exclude.
  if (s % 20 == 0 && s % 100 != 0)
    out.push_back({UNIT_TYPE_MONSTER, me::INDEX_DROOBY, 0, UNIT_TYPE_PET,
                   obj::pet::logic::pet_manager::getInstance().random_index_for_summon()});

  // The picker gets the wave size and the number of places already taken by special monsters, so
  // this call has to come after them.
  const auto normal =
      ingame_abstract::util::util_make_monster::pick_normal(normal_list(s), n, static_cast<int>(out.size()));
  for (int index : normal) out.push_back({UNIT_TYPE_MONSTER, index, 0, -1, -1});
  return out;
}

state_make_monster::state_make_monster() : state_make_monster_abstract(TAG, "make monster error!") {}

int state_make_monster::wave_stage(const ingame_abstract::game_data_abstract&) const { return game_data::stage(); }

std::vector<state_make_monster::entry> state_make_monster::wave_of(const ingame_abstract::game_data_abstract& in_data,
                                                                   int in_stage) const {
  const auto* data = dynamic_cast<const game_data*>(&in_data);
  // Run data of another dungeon gives an empty wave instead of a failed cast being used.
  return data ? plan_wave(*data, in_stage) : std::vector<entry>{};
}

int state_make_monster::enemy_level_of_stage(int in_stage) const { return game_data::enemy_level_of(in_stage); }

}  // namespace vesk::stages::dungeon_story::state

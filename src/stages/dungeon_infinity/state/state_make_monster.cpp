/*
 * Plans the monsters of one act from the stage number and the run data. plan_wave lists the boss,
 * the last act's mini boss and the summoners first, then fills up with normal monsters from the
 * list of the stage's hundred. The overrides at the end feed this plan, its stage and its monster
 * level to the shared make-monster state.
 */
#include "stages/dungeon_infinity/state/state_make_monster.h"

#include <array>
#include <vector>

#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster_big/logic/data/monster_big_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/dungeon_infinity/game_data.h"

namespace vesk::stages::dungeon_infinity::state {

namespace {

using me = obj::monster::logic::data::monster_enum;
using big_enum = obj::monster_big::logic::data::monster_big_enum;

constexpr int GULLAM_STAGE = 10000;
constexpr const char* MAKE_ERROR = "[dungeon_infinity state_make_monster] make monster error!";

// Maps each hundred stages to one of ten rows: stages 1 to 100 give 1, 101 to 200 give 2, and 901
// to 1000 give 10 % 10 = 0, so row 0 serves the tenth hundred.
size_t hundred_of(int in_stage) { return static_cast<size_t>(((in_stage + 99) / 100) % 10); }

}  // namespace

const std::vector<int>& state_make_monster::normal_list(int in_stage) {
  static const std::array<std::vector<int>, 10> lists = {{
      {me::INDEX_UNDEAD_AX, me::INDEX_SKELETON_HAMMER_HIGH, me::INDEX_SKELETON_SORCERER, me::INDEX_KNIFE_BEAR,
       me::INDEX_BLACK_PRIEST},
      {me::INDEX_BALL, me::INDEX_SLIME, me::INDEX_SKELETON, me::INDEX_MOGLE_ARCHER, me::INDEX_SKELETON_ARCHER},
      {me::INDEX_LIGHT1, me::INDEX_LIGHT2, me::INDEX_MOGLE, me::INDEX_MOGLE_ARCHER, me::INDEX_POISON},
      {me::INDEX_IRON_BALL, me::INDEX_SKELETON_RANGER, me::INDEX_DWARF_DARK, me::INDEX_BUCKY_MINI, me::INDEX_POISON},
      {me::INDEX_POODING, me::INDEX_GOLEM, me::INDEX_GOLEM_STONE, me::INDEX_DARK_CLOTH},
      {me::INDEX_BLACK_STONE, me::INDEX_BUCKY, me::INDEX_DINI},
      {me::INDEX_SLIME_BLACK, me::INDEX_POODING_HELMET, me::INDEX_GOLEM_STONE, me::INDEX_DINI},
      {me::INDEX_SKELETON_HIGH, me::INDEX_SKELETON_HAMMER, me::INDEX_SKELETON_ARCHER_HIGH, me::INDEX_DARK_CLOTH},
      {me::INDEX_MARTIN, me::INDEX_DINI, me::INDEX_BUCKY_MINI, me::INDEX_MARTIN_BALL_BIG, me::INDEX_MARTIN_MINI},
      {me::INDEX_BLACK_STONE, me::INDEX_BUCKY, me::INDEX_BUCKY_MINI, me::INDEX_DINI, me::INDEX_BLACK_PRIEST},
  }};
  return lists[hundred_of(in_stage)];
}

// Uses the same row number as the normal monsters, so stages 1 to 100 take the second entry.
int state_make_monster::mini_boss(int in_stage) {
  static constexpr std::array<int, 10> bosses = {
      me::INDEX_MICHAEL,    me::INDEX_MIGUEL,           me::INDEX_MAGICIAN_ICE, me::INDEX_BUCKY,
      me::INDEX_KNIFE_BEAR, me::INDEX_BLACK_PRIEST,     me::INDEX_SLIME_KING,   me::INDEX_WOLF,
      me::INDEX_MARTIN,     me::INDEX_SKELETON_MAGICIAN};
  return bosses[hundred_of(in_stage)];
}

int state_make_monster::boss_of(int in_stage, bool& out_is_big) {
  // The cycle is 2000 stages long: stage 2300 gives 23 % 20 = 3 and looks up stage 300, while 2000
  // gives 0 and takes a big boss. Stages below 100 would give 0 as well, so this is meant for boss
  // stages only.
  const int k = (in_stage / 100) % 20;
  out_is_big = k == 0;
  if (out_is_big) return in_stage == GULLAM_STAGE ? big_enum::INDEX_GULLAM : big_enum::INDEX_TARAK;
  const int boss = logic::converter::boss::converter_boss_stage_lv_manager::getInstance().get_monster_index(k * 100);
  // A negative index from the converter falls back to a fixed boss.
  return boss < 0 ? me::INDEX_DEUS : boss;
}

std::vector<state_make_monster::entry> state_make_monster::plan_wave(const game_data& in_data, int in_stage) {
  std::vector<entry> out;
  const int n = in_data.current_act_appear_enemy_count();
  if (n < 1) return out;
  const int s = in_stage;
  // A big boss counts toward the act's enemies only once its reservation holds: the wave
  // keeps a stand-in monster for it, reserved when it is refused.
  bool is_big = false;
  if (in_data.is_boss_appear_act()) {
    const int boss = boss_of(s, is_big);
    if (is_big) {
      out.push_back({UNIT_TYPE_MONSTER_BIG, boss, 0, -1, -1});
    } else {
      out.push_back({UNIT_TYPE_MONSTER, boss, me::INGAME_TYPE_BOSS, -1, -1});
    }
  }
  // On a boss stage the mini boss comes beside the boss, since both belong to the last act.
  if (in_data.is_last_act()) out.push_back({UNIT_TYPE_MONSTER, mini_boss(s), 0, -1, -1});
  // Not tied to the last act, so both acts get this entry; at stage 50 the next one applies too,
  // while stage 100 gets neither.
  if (s % 10 == 0 && s % 100 != 0)
    out.push_back({UNIT_TYPE_MONSTER, me::INDEX_DROOBY, 0, UNIT_TYPE_PET,
                   obj::pet::logic::pet_manager::getInstance().random_index_for_summon()});
  if (s % 50 == 0 && s % 100 != 0)
    out.push_back({UNIT_TYPE_MONSTER, me::INDEX_DROOBY_HORN, 0, UNIT_TYPE_MONSTER,
                   obj::monster::logic::util::monster_manager::getInstance().random_boss_index_for_summon(false)});

  // At stage 2000 the last act lists the big boss and the mini boss, yet extra is 1, so a normal
  // monster can still be picked for the big boss's place.
  const int extra = static_cast<int>(out.size()) - (is_big ? 1 : 0);
  const auto normals = ingame_abstract::util::util_make_monster::pick_normal(normal_list(s), n, extra);
  for (const int index : normals) out.push_back({UNIT_TYPE_MONSTER, index, 0, -1, -1});
  // The last normal monster stands in for the big boss when the act is full with it.
  if (is_big && !normals.empty() && extra + static_cast<int>(normals.size()) == n)
    out.back().only_if_big_refused = true;
  return out;
}

state_make_monster::state_make_monster() : state_make_monster_abstract(TAG, MAKE_ERROR) {}

int state_make_monster::wave_stage(const ingame_abstract::game_data_abstract& in_data) const {
  return in_data.stage_level();
}

std::vector<state_make_monster::entry> state_make_monster::wave_of(const ingame_abstract::game_data_abstract& in_data,
                                                                   int in_stage) const {
  // Run data of another class gives an empty wave.
  const auto* data = dynamic_cast<const game_data*>(&in_data);
  return data ? plan_wave(*data, in_stage) : std::vector<entry>{};
}

int state_make_monster::enemy_level_of_stage(int in_stage) const { return game_data::calc_enemy_lv(in_stage); }

}  // namespace vesk::stages::dungeon_infinity::state

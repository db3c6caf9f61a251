#include "stages/dungeon_story/state/state_make_monster.h"

#include <array>
#include <vector>

#include "logic/battle/battle_manager.h"
#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "logic/game/game_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_story::state {

namespace {

using me = obj::monster::logic::data::monster_enum;

constexpr const char* TAG = "dungeon_story state_make_monster";
constexpr int UNIT_TYPE_MONSTER = 2;
constexpr int UNIT_TYPE_MONSTER_BIG = 4;
constexpr int UNIT_TYPE_PET = 1;
constexpr int INDEX_TARAK = 0;
constexpr int LAST_STAGE = 2000;

// Normal monsters by ceil(S / 100) mod 10.
const std::vector<int>& normal_list(int in_stage) {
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
  static const std::vector<int> tutorial(3, me::INDEX_SKELETON_TUTO);
  if (in_stage <= 1) return tutorial;
  return lists[static_cast<size_t>(((in_stage + 99) / 100) % 10)];
}

// Mini bosses of the 25th stages by ceil(S / 100) mod 10.
int mini_boss(int in_stage) {
  static constexpr std::array<int, 10> bosses = {47, 10, 12, 39, 23, 22, 50, 29, 15, 1};
  return bosses[static_cast<size_t>(((in_stage + 99) / 100) % 10)];
}

}  // namespace

std::vector<state_make_monster::entry> state_make_monster::plan_wave(const game_data& in_data, int in_stage) {
  std::vector<entry> out;
  const int n = in_data.current_act_appear_enemy_count();
  if (n < 1) return out;
  const int s = in_stage;
  if (in_data.is_boss_appear_act()) {
    if (s == LAST_STAGE) {
      out.push_back({UNIT_TYPE_MONSTER_BIG, INDEX_TARAK, 0, -1, -1});
      return out;
    }
    int boss = logic::converter::boss::converter_boss_stage_lv_manager::getInstance().get_monster_index(
        (((s + 99) / 100) % 20) * 100);
    if (boss < 0) boss = me::INDEX_DEUS;
    out.push_back({UNIT_TYPE_MONSTER, boss, me::INGAME_TYPE_BOSS, -1, -1});
    if (s == 900) {
      out.push_back({UNIT_TYPE_MONSTER, me::INDEX_BEAST, 0, -1, -1});
      out.push_back({UNIT_TYPE_MONSTER, me::INDEX_SKELETON_KING, 0, -1, -1});
    }
  }
  if (in_data.is_last_act() && s % 25 == 0 && s % 100 != 0) out.push_back({UNIT_TYPE_MONSTER, mini_boss(s), 0, -1, -1});
  if (s % 20 == 0 && s % 100 != 0)
    out.push_back({UNIT_TYPE_MONSTER, me::INDEX_DROOBY, 0, UNIT_TYPE_PET,
                   obj::pet::logic::pet_manager::getInstance().random_index_for_summon()});

  const auto normal =
      ingame_abstract::util::util_make_monster::pick_normal(normal_list(s), n, static_cast<int>(out.size()));
  for (int index : normal) out.push_back({UNIT_TYPE_MONSTER, index, 0, -1, -1});
  return out;
}

bool state_make_monster::make_wave(common_lib::state::state_owner* in_owner, bool in_use_loader) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  auto cs = stage ? stage->character_scene() : nullptr;
  if (!data || !cs || !cs->enemy_team()) return false;
  const int s = game_data::stage();
  const auto wave = plan_wave(*data, s);
  if (wave.empty()) return false;
  const int lv = game_data::enemy_level_of(s);
  constexpr int team = obj::unit::unit_enum::TEAM_ENEMY;
  for (const auto& e : wave) {
    if (e.unit_type == UNIT_TYPE_MONSTER_BIG) {
      // TODO: the big boss's layer data (body scene and object layer) comes with the
      // big monsters; it is reserved bare until then.
      cs->enemy_team()->add_reserve_item(e.unit_type, e.index, lv, 0, 0, 0);
      continue;
    }
    util_make_monster_.add_reserve(team, e.unit_type, e.index, lv, 0, 0, 0, e.ingame_type, e.change_unit_type,
                                   e.change_unit_index, -1, -1, -1);
  }
  return util_make_monster_.load_enemy(stage, in_use_loader);
}

void state_make_monster::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b) return;
  speed_ = logic::battle::battle_manager::getInstance().game_speed_multiply(dungeon_story_enum::RUN_VEL);
  time_ = 0;
  is_move_land_ = b->prev_state_type() == dungeon_story_enum::STATE_RUN;
  util_make_monster_.reset_enemy();
  // A wave that cannot be built is traced; the state stays and the rebuild retries.
  if (!make_wave(in_owner, true)) platform::trace(TAG, "make monster error!");
}

void state_make_monster::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  if (is_move_land_) {
    stage->controller()->move_land(-speed_ * in_elapsed);
    stage->update_bg(in_elapsed);
    stage->update_bg_effect(in_elapsed);
  }
  time_ += logic::game::game_manager::getInstance().elapsed_time();
  if (time_ <= TIME_LIMIT) return;
  time_ = 0;
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) {
    cs->enemy_team()->clear_items();
    cs->enemy_team()->reset_reserve_data();
  }
  if (!make_wave(in_owner, false)) platform::trace(TAG, "make monster error!");
}

}  // namespace vesk::stages::dungeon_story::state

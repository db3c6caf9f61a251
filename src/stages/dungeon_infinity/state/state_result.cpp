/*
 * Closes a won stage and sets off the next one. Enter records the clear under the current stage
 * id, then ends the hero's and pets' buffs and berserker mode, and last sends the start event.
 * Recording picks the next stage and, for a clear at or past the best stage, also reports the rank
 * and looks for an animal to grant. Without run data nothing is recorded and no event goes out.
 */
#include "stages/dungeon_infinity/state/state_result.h"

#include <string>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/local_data.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/util/util_ability.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/dungeon_infinity/state/infinity_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_infinity::state {

namespace {
constexpr int STAGE_JUMP_STEP = 10;
}  // namespace

int state_result::next_stage_of(int in_stage) {
  if (!conf::is_stage_jump()) return in_stage + 1;
  // Adding the step first and then dropping the remainder moves on even from a multiple of 10:
  // stage 7 gives 17 - 7 = 10, and stage 10 gives 20 - 0 = 20.
  return (in_stage + STAGE_JUMP_STEP) - ((in_stage + STAGE_JUMP_STEP) % STAGE_JUMP_STEP);
}

bool state_result::check_animal(int in_next_stage) {
  auto& table = obj::animal::logic::data::local_data::getInstance();
  auto& owned = obj::animal::logic::info::animal_info_manager::getInstance();
  for (const int index : table.index_vec()) {
    const auto row = index < 0 ? nullptr : table.get_data(index);
    // The bound is exclusive: with 13 as the next stage, a take stage of 12 qualifies and 13 does
    // not. After a jump, the stages passed over count too.
    if (!row || row->take_stage() < 1 || row->take_stage() >= in_next_stage) continue;
    // A refused add moves the search on to the next row; the first accepted one ends it, so a call
    // grants one animal at the most.
    if (!owned.add_item(index)) continue;
    auto& lang = logic::lang::lang_manager::getInstance();
    logic::notice::notice_manager::getInstance().show_notice(
        logic::lang::lang_manager::fill(lang.get_text(logic::lang::lang_enum::REWARD_TAKE_NOTICE), {row->name()}));
    return true;
  }
  return false;
}

bool state_result::record_clear(int in_dungeon, int in_stage) {
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  const int next = next_stage_of(in_stage);
  const int best = records.get_max_stage_all_time(in_dungeon);
  // Replaying a stage below the best skips this block, and so does stage 1. The ranking gets the
  // stage to come, the leaderboard the stage just cleared: 13 and 12 after clearing 12.
  if (in_stage > 1 && in_stage >= best) {
    logic::services::ranking().ranking_infinity_set(next);
    logic::leaderboard::leaderboard_manager::getInstance().dungeon_infinity_clear(in_stage);
    check_animal(next);
  }
  records.set_current_stage(in_dungeon, next, false);
  records.add_play_count(in_dungeon, false);
  records.save();
  is_go_on_ = true;
  return true;
}

void state_result::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  if (!data) return;
  const int d = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  record_clear(d, data->stage_level());
  if (auto cs = stage->character_scene(); cs && cs->my_team()) {
    if (const auto& hero = cs->my_team()->hero()) {
      hero->ani_idle();
      hero->unclocking();
      hero->reset_buff();
      obj::unit::util::util_ability::getInstance().berserker_mode_end(hero.get(), -1);
    }
    if (const auto& pets = cs->my_team()->pet_list()) {
      pets->berserker_mode_end();
      pets->reset_buff();
    }
  }
  refresh_speed();
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
  // Sent last, so the clear is saved and the party calmed before a listener can begin the next
  // stage.
  if (is_go_on_) logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
}

}  // namespace vesk::stages::dungeon_infinity::state

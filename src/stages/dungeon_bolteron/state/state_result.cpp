/*
 * Closes a cleared level. Entering banks the level's soul stones, writes the next level and the
 * play count to the dungeon records, and strips the party's buffs; execute then waits out a short
 * delay and either asks for the next stage or leaves the dungeon. The choice is made in enter and
 * kept in is_go_on_ until the hand-over.
 */
#include "stages/dungeon_bolteron/state/state_result.h"

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/team/my_team.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/state/bolteron_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_bolteron::state {

// Stops one past the last level, which marks the climb as finished: with fifty levels, 49 gives
// 50, while 50 and 51 both give 51.
int state_result::next_level_of(int in_level) { return std::min(in_level + 1, dungeon_bolteron_enum::MAX_LV + 1); }

void state_result::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  // Reset ahead of the early return, so no value from an earlier level survives. If the data or
  // the controller is absent, execute still runs its delay and then leaves the dungeon.
  is_go_on_ = false;
  did_hand_over_ = false;
  time_ = 0;
  if (!data || !c) return;
  const int level = data->stage_level();
  const int stones = contents::dungeon::logic::dungeon_bolteron_manager::get_reward_value(level);
  // A level worth no stones skips the banking, the save of the basic info and the notice, but its
  // progress below is still recorded.
  if (stones >= 1) {
    // The level's soul stones go to the reserve; the run's gathered rewards were paid by
    // the stage clear.
    (void)obj::reward::logic::reward_manager::getInstance().take(obj::reward::logic::reward_enum::TYPE_SOUL_STONE,
                                                                 SOUL_STONE_RESERVED, static_cast<double>(stones), {},
                                                                 false, true);
    (void)c->gain_all_reward();
    (void)c->save_basic_info();
    // Built from the same type, index and amount as the take above, so the notice shows what was
    // banked.
    const obj::reward::logic::reward_data banked(obj::reward::logic::reward_enum::TYPE_SOUL_STONE, SOUL_STONE_RESERVED,
                                                 static_cast<double>(stones));
    (void)obj::reward::logic::reward_manager::getInstance().show_notice_using_data(&banked);
  }
  const int next = next_level_of(level);
  // Judged from the level just cleared: 49 goes on to 50, while 50 stores 51 and ends the climb.
  is_go_on_ = level + 1 <= dungeon_bolteron_enum::MAX_LV;
  // The records are written and saved here, before execute announces the next stage, so whatever
  // answers that event finds the new level.
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  (void)records.set_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON, next, false);
  (void)records.add_play_count(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON, false);
  (void)records.save();
  // Every buff of the side goes, its own monsters' and field objects' with the heroine's.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) (void)cs->my_team()->reset_buff_all();
  refresh_speed();
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

void state_result::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  if (!stage || did_hand_over_) return;
  (void)stage->update_bg(in_elapsed);
  time_ += in_elapsed;
  if (time_ < HAND_OVER_S) return;
  // Set before the event or the exit is sent, so later steps return at the top and the hand-over
  // happens once per enter.
  did_hand_over_ = true;
  if (is_go_on_)
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_NEXT_STAGE);
  else
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
}

}  // namespace vesk::stages::dungeon_bolteron::state

#include "stages/dungeon_story/state/state_stage_clear.h"

#include <utility>

#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/game_ui/word/next_stage.h"
#include "stages/dungeon_story/scene/ui_scene.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::stages::dungeon_story::state {

namespace {
constexpr double WALK_BRIDGE_S = 0.5;
constexpr int MISSION_STAGE_CLEAR = 0;
constexpr int DAILY_MISSION_STAGE_CLEAR = 2;
constexpr int TUTORIAL_STAGE_1000_END = 30;
constexpr int TUTORIAL_STAGE_2000_END = 48;

// The clear tutorial of the stage when one is due and starts; else 0.
int start_clear_tutorial(int in_stage) {
  static constexpr std::pair<int, int> CLEAR_TUTORIALS[] = {
      {100, 16}, {400, 20}, {900, 33}, {1000, TUTORIAL_STAGE_1000_END}, {1700, 43}, {2000, TUTORIAL_STAGE_2000_END}};
  auto& engine = tutorial::tutorial_manager::getInstance();
  if (engine.is_playing(0)) return 0;
  const auto& done = tutorial::tutorial_data_manager::getInstance();
  for (const auto& [stage, type] : CLEAR_TUTORIALS) {
    if (stage != in_stage || done.is_exist(type)) continue;
    return engine.start(type) ? type : 0;
  }
  return 0;
}
}  // namespace

void state_stage_clear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  auto* data = stage ? stage->game_data() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !data || !c) return;
  c->gain_all_reward();
  data->take_reward();
  c->save_basic_info();
  auto& missions = logic::services::registry::missions();
  missions.set_value(MISSION_STAGE_CLEAR, data->stage_level(), true);
  missions.add_value(DAILY_MISSION_STAGE_CLEAR, 1);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  remove_not_enable_move_items(*stage);
  if (const int tuto = start_clear_tutorial(data->stage_level()); tuto > 0) {
    if (auto* ui = stage->ui_scene(); ui && ui->next_stage()) ui->next_stage()->hide();
    const bool walk_back = tuto == TUTORIAL_STAGE_1000_END || tuto == TUTORIAL_STAGE_2000_END;
    b->set_tuto_reset_formation_state(walk_back ? dungeon_story_enum::STATE_STAGE_CLEAR_MOVE_BACK
                                                : dungeon_story_enum::STATE_STAGE_CLEAR_MOVE);
    return;
  }
  b->set_bridge_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE, WALK_BRIDGE_S);
}

void state_stage_clear::execute(common_lib::state::state_owner*, double) {}

void state_stage_clear::exit(common_lib::state::state_owner*) {}

}  // namespace vesk::stages::dungeon_story::state

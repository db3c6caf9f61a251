/*
 * Lets a clear tutorial take over from the stage clear. The stage level picks a tutorial from a
 * fixed table, and once it has started, the brain is told which walk comes after it: back to the
 * left for stages 1000 and 2000, onward for the others. False means nothing was started here.
 */
#include "stages/dungeon_story/state/state_stage_clear.h"

#include <utility>

#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/word/next_stage.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::stages::dungeon_story::state {

namespace {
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
    // A tutorial already done is passed over, so a repeated clear of its stage yields 0.
    if (stage != in_stage || done.is_exist(type)) continue;
    // A refused start also counts as none, which keeps the caller from parking the brain for a
    // tutorial that is not running.
    return engine.start(type) ? type : 0;
  }
  return 0;
}
}  // namespace

bool state_stage_clear::start_clear_tuto(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) {
  auto* data = in_stage.game_data_abstract();
  auto* b = dynamic_cast<dungeon_story::brain*>(in_stage.brain_abstract());
  // Checked before the start, since a tutorial begun without a brain to park would have no state
  // to follow it.
  if (!data || !b) return false;
  const int tuto = start_clear_tutorial(data->stage_level());
  if (tuto <= 0) return false;
  if (auto* ui = in_stage.ui_scene(); ui && ui->next_stage()) ui->next_stage()->hide();
  const bool walk_back = tuto == TUTORIAL_STAGE_1000_END || tuto == TUTORIAL_STAGE_2000_END;
  b->set_tuto_reset_formation_state(walk_back ? dungeon_story_enum::STATE_STAGE_CLEAR_MOVE_BACK
                                              : dungeon_story_enum::STATE_STAGE_CLEAR_MOVE);
  return true;
}

}  // namespace vesk::stages::dungeon_story::state

/*
 * Speeds up the party's animation, closes the stat popup and drives the party off the screen
 * before the brain changes to STATE_ENTER_GAME. The runners are asked for anew each frame, so the
 * set may change during the run.
 */
#include "stages/world/state/state_move.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/enums.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::world::state {

namespace {
constexpr double RUN_FPS = 36;
constexpr double OFF_RIGHT = 200;
}  // namespace

void state_move::on_enter(stage_world& in_world) {
  in_world.set_touchable(false);
  if (auto hero = in_world.hero()) hero->set_fps(RUN_FPS);
  if (auto pets = in_world.pet_list()) pets->set_fps(RUN_FPS);
  ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_STAT);
}

void state_move::on_execute(stage_world& in_world, double in_elapsed) {
  // Only loaded, visible, living units run: one still loading is neither moved nor waited for.
  auto runners = obj::team::util::util_my_team::getInstance().get_unit_vec(true, nullptr, false);
  const double step = world_enum::RUN_VEL * in_elapsed;
  // The limit is tested against a runner's x: with a WIDTH of 720, one at 919 keeps the lobby
  // waiting and one at 920 does not.
  const double end_x = logic::enums::WIDTH + OFF_RIGHT;
  bool running = false;
  // No list, or an empty one, leaves running false, and the game is entered at once.
  if (runners) {
    for (const auto& u : *runners) {
      u->set_x(static_cast<float>(u->x() + step));
      if (u->x() < end_x) running = true;
    }
  }
  if (!running)
    if (auto* b = in_world.brain()) b->change_state(world_enum::STATE_ENTER_GAME);
}

}  // namespace vesk::stages::world::state

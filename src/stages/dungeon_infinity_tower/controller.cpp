/*
 * Steers a tower run from loading to the climb. A start passes only when the units are loaded;
 * otherwise the floor's enemies are requested and the start is tried again once they have arrived.
 * The next-stage event instead enters the wave state, and the same loaded callback then leads to
 * the climb. Clear and fail decisions go to the battle state.
 */
#include "stages/dungeon_infinity_tower/controller.h"

#include <memory>

#include "common_lib/event/common_event.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/trace.h"
#include "stages/dungeon_infinity_tower/bg/bg_list.h"
#include "stages/dungeon_infinity_tower/brain.h"
#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/dungeon_infinity_tower/field/field_list.h"
#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"
#include "stages/dungeon_infinity_tower/state/floor_states.h"
#include "stages/dungeon_infinity_tower/util/util_bg_manager.h"
#include "stages/dungeon_infinity_tower/util/util_reward.h"
#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::dungeon_infinity_tower {

namespace {
using en = dungeon_infinity_tower_enum;
// In milliseconds, unlike REBUILD_AFTER_S, which is in seconds and is multiplied by 1000 for the
// timer.
constexpr double RESTART_DELAY_MS = 200;
}  // namespace

stage_dungeon_infinity_tower* controller::stage_concrete() const {
  return dynamic_cast<stage_dungeon_infinity_tower*>(stage());
}

void controller::init_util_reward() { set_util_reward(std::make_shared<util::util_reward>()); }

void controller::init_util_bg_manager() {
  // Initialised before it is handed over, because set_field reads the four field types from it.
  auto planner = std::make_shared<util::util_bg_manager>();
  planner->init();
  set_util_bg_manager(planner);
}

bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  // Both callbacks capture this, so the kept listeners must not outlive the controller.
  keep_listener(platform::listen(hub, logic::game::game_enum::EVENT_START,
                                 [this](const platform::common_event& e) { on_start(e); }));
  keep_listener(platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE,
                                 [this](const platform::common_event&) { on_next_stage(); }));
  return true;
}

void controller::on_start(const platform::common_event& in_event) {
  const bool* retry = common_lib::event::event_data_as<bool>(in_event);
  // The flag has to be there: a start event without a bool, such as the infinity dungeon's result
  // state sends, is ignored. True resets the run data before the start; false goes on with the
  // data as it stands.
  if (!retry) return;
  auto* data = stage() ? stage()->game_data_abstract() : nullptr;
  if (!data) return;
  if (*retry) data->reset();
  (void)start_game(false);
}

void controller::on_next_stage() {
  // Being in this state when the enemies have loaded is what makes
  // process_after_all_reserved_unit_loaded choose the climb over a restart.
  if (auto* b = stage() ? stage()->brain_abstract() : nullptr) (void)b->set_make_monster_state();
}

void controller::set_visible_ui(bool in_visible, bool in_during_game) { show_ui_scene(in_visible, in_during_game); }

bool controller::check_make_reward(double in_x, double in_y) {
  auto* reward = dynamic_cast<util::util_reward*>(util_reward());
  return reward && reward->check_make_reward(stage(), in_x, in_y);
}

bool controller::set_clear() {
  // The lookup and cast give null when the battle is not the current state, so a decision that
  // comes after the battle has ended returns false and changes nothing.
  auto battle = std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(en::STATE_BATTLE));
  return battle && battle->set_clear(stage());
}

bool controller::set_fail() {
  auto battle = std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(en::STATE_BATTLE));
  return battle && battle->set_fail(stage());
}

bool controller::set_bg() {
  auto* s = stage_concrete();
  auto* list = s ? s->bg_list() : nullptr;
  if (!list) return false;
  const int type = static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_INFINITY_TOWER_1);
  (void)list->set_prev_item(type);
  (void)list->set_normal_item(type);
  (void)list->set_high_item(type);
  (void)list->set_sub_item(type);
  // True means the strips are still loading; false means they are loaded and have been put back to
  // their starting layout. A missing list also gives false. set_field answers in the same way.
  if (!list->is_loaded()) return true;
  list->reset();
  return false;
}

bool controller::set_field() {
  auto* s = stage_concrete();
  auto* list = s ? s->field_list() : nullptr;
  // Unlike the backgrounds, which share one type, each field slot takes its own type from the
  // planner, so both the list and the planner are needed.
  auto* planner = dynamic_cast<util::util_bg_manager*>(util_bg_manager());
  if (!list || !planner) return false;
  (void)list->set_prev_item(planner->field_type_prev());
  (void)list->set_normal_item(planner->field_type_normal());
  (void)list->set_high_item(planner->field_type_high());
  (void)list->set_sub_item(planner->field_type_sub());
  if (!list->is_loaded()) return true;
  list->reset();
  return false;
}

bool controller::check_enable_start(int in_floor) {
  if (!controller_abstract::check_enable_start(in_floor)) return false;
  auto* s = stage_concrete();
  auto* data = s ? s->game_data_abstract() : nullptr;
  auto* b = s ? s->brain_abstract() : nullptr;
  if (!data || !b) return false;
  // The way through on the second attempt: the first one requests the enemies below and returns
  // false, and the restart after loading finds them here.
  if (data->is_loaded_all_units()) return true;
  // The scene and the stage are cleared before make_floor, so the new enemies are not wiped by the
  // reset.
  if (auto cs = s->character_scene()) cs->reset_before_start();
  s->reset();
  auto maker = std::dynamic_pointer_cast<state::state_make_monster>(b->get_state(en::STATE_MAKE_MONSTER));
  if (!maker || !maker->make_floor(s, true, data->stage_level())) {
    // Nothing to wait for: traced, and the start is tried again after the rebuild time.
    platform::trace_tagged_line(state::state_make_monster::MAKE_ERROR, s->tag());
    if (auto* t = timeout_obj())
      t->set_timeout([this] { (void)start_game(false); }, state::state_make_monster::REBUILD_AFTER_S * 1000);
  }
  return false;
}

bool controller::process_after_all_reserved_unit_loaded() {
  auto* b = stage() ? stage()->brain_abstract() : nullptr;
  if (!b) return false;
  // Loading ends in one of two ways. In the wave state the party is between floors and climbs to
  // the next one; in another state the load came from a refused start, which is repeated after 200
  // ms.
  if (b->current_state_type() == en::STATE_MAKE_MONSTER) return b->change_state(en::STATE_STAGE_MOVE);
  if (auto* t = timeout_obj()) t->set_timeout([this] { (void)start_game(false); }, RESTART_DELAY_MS);
  return true;
}

std::string controller::loading_img_path() const { return logic::game::game_enum::loading_img_path(); }

}  // namespace vesk::stages::dungeon_infinity_tower

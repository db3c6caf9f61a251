/*
 * Small steps shared by the dungeon states, kept as free functions without state of their own.
 * They reach the player side, the texts and the notices through singletons, and the stage only
 * through the owner or stage they are given. Most answer with a bool, so a missing list, stage or
 * state turns into false instead of a crash. The hand-over is the link between the appear states
 * and the appear move, which it fills with values before entering it.
 */
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"

#include <cstdint>
#include <memory>
#include <string>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/util/util_lang.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_move_abstract.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

bool move_my_side_off(double in_dx, double in_limit) {
  auto units = obj::team::util::util_my_team::getInstance().get_unit_vec(true, nullptr, true, true);
  if (!units) return false;
  bool on_screen = false;
  for (const auto& u : *units) {
    if (!u) continue;
    // Each unit is moved before it is tested, so the answer describes the positions after this
    // step. The loop never stops early, because every unit has to take the step.
    u->set_x(static_cast<float>(u->x() + in_dx));
    const double half = u->width() * 0.5;
    // x counts as the unit's middle. Walking right with a limit of 1000 and a width of 80, a unit
    // at 1030 has its left edge at 990 and is still on screen; at 1040 the edge is 1000 and it is
    // off. A step of 0 is tested as a walk to the right.
    if (in_dx >= 0 ? u->x() - half < in_limit : u->x() + half > in_limit) on_screen = true;
  }
  return on_screen;
}

bool remove_not_enable_move_items(stage_ingame_abstract& in_stage) {
  auto list = std::dynamic_pointer_cast<obj::game_obj::ui::game_obj_list>(in_stage.my_game_obj_list());
  return list && list->remove_not_enable_move_items(true);
}

bool show_boss_notice(const obj::unit::unit& in_boss) {
  constexpr uint32_t BOSS_NOTICE_COLOR = 0xFF0000;
  auto& lang = logic::lang::lang_manager::getInstance();
  const std::string text = logic::lang::lang_manager::fill(
      lang.get_text(logic::lang::lang_enum::BOSS_APPEAR),
      {in_boss.name(), logic::util::util_lang::str_name_sub_type2(in_boss.name_sub_type())});
  const std::string picture = obj::unit::unit_manager::getInstance().get_pic_big(in_boss.unit_type(), in_boss.index());
  return logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      text, picture, false, logic::notice::notice_manager::DIR_RIGHT, BOSS_NOTICE_COLOR);
}

bool send_my_side_home(double in_duration) {
  auto units = obj::team::util::util_my_team::getInstance().get_unit_vec(false, nullptr, true);
  // The duration is a divisor below: 0 has no velocity, and a negative one would send the units
  // away from home.
  if (!units || in_duration <= 0) return false;
  for (const auto& u : *units) {
    if (!u || !u->data()) continue;
    auto* d = u->data();
    // A unit at x 100 with its home at 300 and 2 seconds to go gets (300 - 100) / 2 = 100 per
    // second; one already at home gets 0.
    d->set_return_home_velocity((d->home_x() - u->x()) / in_duration, (d->home_y() - u->y()) / in_duration);
  }
  return true;
}

bool hand_over_to_appear_move(common_lib::state::state_owner* in_owner, double in_duration, double in_vel) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return false;
  auto next = std::dynamic_pointer_cast<state_monster_appear_move_abstract>(
      b->get_state(dungeon_normal_enum::STATE_MONSTER_APPEAR_MOVE));
  if (!next) return false;
  // Both values are set before the change, so the appear move's first frame already runs with this
  // approach's values and not with those of an earlier act.
  next->set_duration(in_duration);
  next->set_vel(in_vel);
  return b->change_state(dungeon_normal_enum::STATE_MONSTER_APPEAR_MOVE);
}

void refresh_speed() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

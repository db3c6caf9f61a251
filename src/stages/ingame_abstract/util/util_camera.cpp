/*
 * Turns the outer edges of the two teams into a signed shift and feeds it to the stage in steps.
 * Both update and retarget aim through find_target, which leaves a direction and a distance
 * behind, or a direction of 0 when there is nothing to do. The move step then spends that
 * distance, in frame-sized parts or in one jump. reset clears direction, distances and timer
 * together, so each new aim starts from the units' current positions.
 */
#include "stages/ingame_abstract/util/util_camera.h"

#include <cmath>
#include <memory>

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;
using unit_ptr = std::shared_ptr<obj::unit::unit>;

namespace {

// A null argument means that side has no such unit, so the other one is taken; the result is null
// only when both are.
unit_ptr leftmost(const unit_ptr& in_a, const unit_ptr& in_b) {
  if (!in_a) return in_b;
  if (!in_b) return in_a;
  return in_b->left() < in_a->left() ? in_b : in_a;
}

unit_ptr rightmost(const unit_ptr& in_a, const unit_ptr& in_b) {
  if (!in_a) return in_b;
  if (!in_b) return in_a;
  return in_b->right() > in_a->right() ? in_b : in_a;
}

}  // namespace

void util_camera::reset() {
  dir_ = 0;
  total_dist_ = 0;
  target_dist_ = 0;
  total_time_ = 0;
}

void util_camera::find_target(stage_ingame_abstract* in_stage, double in_elapsed_s, bool in_force) {
  if (!in_force) {
    total_time_ += in_elapsed_s;
    // Between aims a move under way goes on.
    if (total_time_ < AIM_INTERVAL) return;
  }
  // This also restarts the aim timer. A 700 px move would take 2 s, so it is aimed afresh after 1
  // s and goes on from there.
  reset();
  if (!in_stage) return;

  auto& bm = battle_manager::getInstance();
  const auto& my = bm.my_team();
  const auto& enemy = bm.enemy_team();
  // A stand against an enemy that does not move frames the enemy team.
  const bool enemy_stand = common_lib::stage::stage_manager::getInstance().current_camera_mode() ==
                           common_lib::stage::stage_camera_mode::enemy_stand;
  unit_ptr left;
  unit_ptr right;
  if (enemy_stand) {
    if (enemy) {
      left = enemy->unit_left();
      right = enemy->unit_right();
    }
    // With no enemy unit, the player's rightmost unit serves as both edges and the aim falls on
    // its middle.
    const unit_ptr stand_in = my ? my->unit_right() : nullptr;
    if (!left) left = stand_in;
    if (!right) right = stand_in;
  } else {
    left = leftmost(my ? my->unit_left() : nullptr, enemy ? enemy->unit_left() : nullptr);
    right = rightmost(my ? my->unit_right() : nullptr, enemy ? enemy->unit_right() : nullptr);
  }
  if (!left || !right) return;

  // Edges at 900 and 1300 give 1100. In an enemy stand that becomes 800, which raises the offset
  // by 300 and leaves the group 300 px right of the centre.
  double target = (left->left() + right->right()) / 2;
  if (enemy_stand) target -= ENEMY_STAND_SHIFT;
  const double offset = logic::enums::WIDTH / 2 - target;
  if (std::abs(offset) < MIN_OFFSET) return;
  dir_ = offset > 0 ? 1 : -1;
  target_dist_ = std::abs(offset);
  total_dist_ = 0;
}

void util_camera::move(stage_ingame_abstract* in_stage, double in_distance) {
  total_dist_ += in_distance;
  const double shift = in_distance * dir_;
  if (const auto& scene = in_stage->character_scene()) scene->move_camera(shift);
  if (const auto& rewards = in_stage->reward_list()) rewards->move(shift);
  if (auto* controller = in_stage->controller()) controller->move_land(shift);
  // The last step may overshoot by less than one frame's travel.
  if (total_dist_ > target_dist_) reset();
}

bool util_camera::update(stage_ingame_abstract* in_stage, double in_elapsed_s, bool in_force) {
  if (!in_stage || battle_manager::getInstance().enemy_monster_big()) return false;
  find_target(in_stage, in_elapsed_s, in_force);
  if (dir_ == 0) return false;
  move(in_stage, in_elapsed_s * VEL);
  return true;
}

bool util_camera::retarget(stage_ingame_abstract* in_stage) {
  if (!in_stage) return false;
  find_target(in_stage, 0, true);
  if (dir_ == 0) return false;
  move(in_stage, target_dist_);
  // The jump makes the travelled distance equal to the target, not greater, so move has not
  // cleared the state itself.
  reset();
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util

/*
 * Moves, turns and retargets battle units. The reach test, the steps and the teleport all read the
 * unit's target_dir, so the direction has to be right before they run; refresh_target_dir turns
 * the unit towards its target. Moves are refused with false when they would be pointless or out of
 * bounds, such as stepping on when the target is already in reach. A change of lane also drops the
 * targets of the unit and of the opposing team. Nothing is stored here between calls; all state
 * lives in the units.
 */
#include "obj/unit/util/util_unit.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/registry.h"
#include "logic/util/util.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::unit::util {

namespace {

constexpr int ABILITY_AGRO = 60;
constexpr int ABILITY_AGRO_SKY = 277;
constexpr int ABILITY_OBSESSION = 473;
constexpr int COOLTIME_SKILL = 1;

double game_speed_divide(double in_value) {
  return logic::battle::battle_manager::getInstance().game_speed_divide(in_value);
}

// A null unit or one without ability data counts as not having the ability.
template <class U>
bool has_ability(const U* in_unit, int in_id) {
  auto* a = in_unit ? in_unit->ability_data() : nullptr;
  return a && a->has_ability(in_id);
}

}  // namespace

util_unit& util_unit::getInstance() {
  static util_unit instance;
  return instance;
}

// Returns the direction now wanted, or 0 without a unit or its data. Without a target the current
// direction stands, and equal centres give right. set_dir is called only on a real change.
int util_unit::refresh_target_dir(unit* in_unit, const unit* in_target) const {
  if (!in_unit || !in_unit->data()) return 0;
  const int current = in_unit->data()->target_dir();
  if (!in_target) return current;
  const int wanted = in_unit->center_x() > in_target->center_x() ? unit_enum::DIR_LEFT : unit_enum::DIR_RIGHT;
  if (wanted != current) in_unit->set_dir(wanted);
  return wanted;
}

bool util_unit::is_collision_using_pos(double in_src_left, double in_src_right, double in_dest_left,
                                       double in_dest_right) {
  return logic::util::util::is_collision_horizontal(in_src_left, in_src_right, in_dest_left, in_dest_right);
}

bool util_unit::is_collision_using_range(const unit* in_unit, const unit* in_target) const {
  if (!in_unit || !in_target || !in_unit->data()) return false;
  const double reach = unit_manager::get_range(in_unit->data()->range(), true, in_unit->data()->range_offset());
  double left = in_unit->left(), right = in_unit->right();
  // Only the edge the unit faces is extended. A unit spanning 100 to 140 with a reach of 50 covers
  // 50 to 140 facing left, so a target behind it counts only when the bodies themselves meet.
  if (in_unit->data()->target_dir() == unit_enum::DIR_LEFT)
    left -= reach;
  else
    right += reach;
  return is_collision_using_pos(left, right, in_target->left(), in_target->right());
}

bool util_unit::move_x(unit* in_unit, double in_distance, const unit* in_target) const {
  if (!in_unit || in_distance == 0) return false;
  // Stops the advance once the target is in reach. Without a target the unit walks on freely.
  if (in_target && (in_target == in_unit || is_collision_using_range(in_unit, in_target))) return false;
  if (!in_unit->data()) return false;
  const double step = in_unit->data()->target_dir() == unit_enum::DIR_LEFT ? -in_distance : in_distance;
  in_unit->set_x(static_cast<float>(in_unit->x() + step));
  return true;
}

// Jumps to the near edge of a target that is beyond reach but no more than TELEPORT_MAX_GAP away.
// The result is that of model_move, so a move the model refuses also gives false.
bool util_unit::teleport(unit* in_unit, const unit* in_target) const {
  if (!in_unit || !in_target || in_unit == in_target || in_unit->is_dead() || in_unit->is_teleport_ing()) return false;
  if (is_collision_using_range(in_unit, in_target) || !in_unit->data()) return false;
  const int dir = in_unit->data()->target_dir();
  double gap = 0, landing = 0;
  if (dir == unit_enum::DIR_LEFT) {
    gap = std::abs(in_unit->left() - in_target->right());
    // Half a width from the target's edge, less the overlap that makes the bodies intersect. With
    // the target's right edge at 200 and a width of 40, the unit lands at 220 minus
    // TELEPORT_OVERLAP.
    landing = in_target->right() + in_unit->width() * 0.5 - TELEPORT_OVERLAP;
  } else if (dir == unit_enum::DIR_RIGHT) {
    gap = std::abs(in_unit->right() - in_target->left());
    landing = in_target->left() - in_unit->width() * 0.5 + TELEPORT_OVERLAP;
  } else {
    return false;
  }
  if (gap > TELEPORT_MAX_GAP) return false;
  // model_move takes a distance, not a position, hence the subtraction of the current x.
  return in_unit->model_move(landing - in_unit->x(), 0, game_speed_divide(TELEPORT_DURATION),
                             model::util_model::STATE_AFTER_MOVE_TELEPORT, true);
}

bool util_unit::stop_teleport(unit* in_unit) const {
  if (!in_unit || !in_unit->is_teleport_ing() || in_unit->is_dead()) return false;
  in_unit->reset_model(false);
  return true;
}

// Steps away from the facing direction, but only while the unit would still overlap the target
// afterwards. Facing left at 100 to 140 with a target at 60 to 110, a step of 5 is made and one of
// 20 is refused whole, not shortened.
bool util_unit::move_back_x_to_border(unit* in_unit, double in_distance, const unit* in_target) const {
  if (!in_unit || !in_target || in_distance == 0 || !in_unit->data()) return false;
  const double step = in_unit->data()->target_dir() == unit_enum::DIR_LEFT ? in_distance : -in_distance;
  if (!is_collision_using_pos(in_unit->left() + step, in_unit->right() + step, in_target->left(), in_target->right()))
    return false;
  in_unit->set_x(static_cast<float>(in_unit->x() + step));
  return true;
}

bool util_unit::do_after_buff_state_end(unit* in_unit) const {
  if (!in_unit || in_unit->is_dead()) return false;
  in_unit->add_attack_cooltime();
  // A skill cooltime already running is left alone, so the end of a buff does not add another to
  // it.
  if (!in_unit->is_exist_cooltime(COOLTIME_SKILL)) in_unit->add_skill_cooltime();
  // The callback runs later, when the unit may be gone, so it holds a weak pointer and checks for
  // disposal before use. Returning true means only that the check was scheduled.
  std::weak_ptr<unit> weak = in_unit->weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto u = weak.lock(); u && !u->is_disposed()) u->check_use_skill();
      },
      1);
  return true;
}

// A negative id means no target. The id is looked up on the side opposite to team_for_find_target:
// 1 searches the enemy team, other values the player's.
std::shared_ptr<unit> util_unit::get_target_unit_using_target_id(const unit* in_unit) const {
  if (!in_unit || !in_unit->data() || in_unit->data()->target_id() < 0) return nullptr;
  const int id = in_unit->data()->target_id();
  if (in_unit->team_for_find_target() == 1) return team::util::util_enemy_team::getInstance().get_unit_using_id(id);
  return team::util::util_my_team::getInstance().get_unit_using_id(id);
}

// Gives 0 while the unit faces its default direction. Turned round, a width of 100 and an in_x of
// 10 give 120 for a default of left and 80 otherwise; the sign of in_x does not matter.
double util_unit::get_inverse_width(const unit* in_unit, double in_x) const {
  if (!in_unit || !in_unit->data()) return 0;
  const auto* d = in_unit->data();
  if (d->default_dir() == d->target_dir()) return 0;
  if (d->default_dir() == unit_enum::DIR_LEFT) return in_unit->width() + 2 * std::abs(in_x);
  return in_unit->width() - 2 * std::abs(in_x);
}

// Lets an attacker take over as target only when it is a better match than the present one. A unit
// without a current target gets none here.
bool util_unit::check_change_target(unit* in_unit, const std::shared_ptr<unit>& in_attacker) const {
  if (!in_unit || !in_attacker || in_attacker->is_dead()) return false;
  if (in_attacker->unit_type() == unit_enum::UNIT_TYPE_MONSTER_BIG) return false;
  auto current = get_target_unit_using_target_id(in_unit);
  if (current == in_attacker || !current) return false;
  if (has_ability(in_unit, ABILITY_OBSESSION)) return false;
  // An agro target keeps its attackers; sky agro holds only those in the sky.
  if (has_ability(current.get(), ABILITY_AGRO) ||
      (has_ability(current.get(), ABILITY_AGRO_SKY) && in_unit->pos_type() == unit_enum::POS_TYPE_SKY))
    return false;
  auto priority = [&](const unit& in_dest) {
    return unit_manager::calc_range_type_priority(in_unit->unit_type(), in_unit->pos_type(), in_unit->range(),
                                                  in_unit->attack_type(), in_dest.pos_type(), in_dest.range());
  };
  const int attacker_priority = priority(*in_attacker);
  // A priority of -1 rules the attacker out, and a tie keeps the current target, so two equal
  // attackers cannot make the unit switch back and forth.
  if (attacker_priority == -1 || attacker_priority <= priority(*current)) return false;
  return in_unit->set_attack_target(in_attacker);
}

bool util_unit::pos_y_change(unit* in_unit, int in_pos_type) const {
  if (!in_unit || !in_unit->data() || in_unit->data()->pos_type() == in_pos_type) return false;
  // The ground lane lies at the larger y, so going down adds the distance and going up subtracts
  // it.
  double dy = 0;
  if (in_pos_type == unit_enum::POS_TYPE_GROUND)
    dy = POS_Y_CHANGE_DISTANCE;
  else if (in_pos_type == unit_enum::POS_TYPE_SKY)
    dy = -POS_Y_CHANGE_DISTANCE;
  else
    return false;
  // Written before the targets are dropped, so that a target chosen afterwards is judged by the
  // new lane.
  in_unit->data()->set_pos_type(in_pos_type);
  // A flattened unit refuses model moves; its y must still follow the new lane, or the
  // unit would fight from the lane it left.
  if (!in_unit->model_move(0, dy, game_speed_divide(POS_Y_CHANGE_DURATION),
                           model::util_model::STATE_AFTER_MOVE_CHANGE_POS, true))
    in_unit->set_y(static_cast<float>(in_unit->y() + dy));
  // Targets on both sides were chosen for the old lane, so the unit's own and those of the whole
  // opposing team are dropped.
  in_unit->reset_target();
  reset_target_enemy_team(in_unit->team());
  return true;
}

// Toggles the lane: sky goes to ground, and every other value goes to sky.
bool util_unit::pos_y_change_auto(unit* in_unit) const {
  if (!in_unit || !in_unit->data()) return false;
  const bool sky = in_unit->data()->pos_type() == unit_enum::POS_TYPE_SKY;
  return pos_y_change(in_unit, sky ? unit_enum::POS_TYPE_GROUND : unit_enum::POS_TYPE_SKY);
}

bool util_unit::reset_target_enemy_team(int in_team) const {
  // Team 1 resets team 2, and any other value resets team 1.
  auto side = logic::battle::battle_manager::getInstance().get_team(in_team == 1 ? 2 : 1);
  return side && side->reset_target();
}

// A part of a big monster answers with its owner, and any other unit with itself. The raw pointer
// carries no ownership, so it must not be kept beyond the unit's life.
unit* util_unit::get_main_unit(unit* in_unit) const {
  if (!in_unit) return nullptr;
  if (in_unit->unit_type() != unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ) return in_unit;
  return ::vesk::logic::services::enemy_side().monster_big_owner(*in_unit).get();
}

}  // namespace vesk::obj::unit::util

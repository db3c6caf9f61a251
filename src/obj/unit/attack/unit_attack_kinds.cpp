// The swings of the attack kinds derived from the normal attack.
#include <algorithm>

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/attack/unit_attack_all.h"
#include "obj/unit/attack/unit_attack_each.h"
#include "obj/unit/attack/unit_attack_each_using_bullet.h"
#include "obj/unit/attack/unit_attack_hero.h"
#include "obj/unit/attack/unit_attack_joe.h"
#include "obj/unit/attack/unit_attack_michael.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::attack {

namespace {
// An expired entry locks to null and would match a null in_u, so the callers test for null first.
bool listed(const std::vector<std::weak_ptr<unit>>& in_list, const unit* in_u) {
  return std::any_of(in_list.begin(), in_list.end(), [&](const auto& w) { return w.lock().get() == in_u; });
}
}  // namespace

// --- all ---
bool unit_attack_all::make_targets(const unit_ptr& in_target) {
  target_add(in_target);
  // The main target is named as the exception so that it is not listed twice; target_add() itself
  // refuses null, the attacker and units that cannot be hurt.
  for (const auto& u : get_new_target_vec(in_target.get())) target_add(u);
  return true;  // the swing starts even when nobody was accepted
}

// Gives each target one bullet, where the normal swing fires the whole set at each target.
bool unit_attack_all::land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack,
                                   double in_origin) {
  return attack_using_bullet_each(in_bullets, in_skill_index, in_attack, in_origin);
}

// --- michael ---
bool unit_attack_michael::attack_ready(const unit_ptr& in_target) {
  // The base call picks the targets and starts the swing, so a refused swing causes no dash.
  if (!unit_attack_all::attack_ready(in_target) || !unit_ || !unit_->data()) return false;
  auto& bm = logic::battle::battle_manager::getInstance();
  // The dash ends one unit width beyond the start position of the side being faced: with a start
  // of 100 and a width of 30, a unit facing left goes to 70.
  const double dest = unit_->data()->target_dir() == unit_enum::DIR_LEFT
                          ? team::util::util_my_team::getInstance().start_pos_x() - unit_->width()
                          : team::util::util_enemy_team::getInstance().start_pos_x() + unit_->width();
  const double duration = bm.game_speed_divide(DASH_DURATION);
  // The move is given as a distance from the current x, not as a destination.
  unit_->model_move(dest - unit_->x(), 0, duration, model::util_model::STATE_AFTER_MOVE_NONE, true);
  // The timer can fire after the unit is gone, so it holds a weak handle and checks is_disposed()
  // before touching the model.
  std::weak_ptr<unit> weak = unit_->weak_unit();
  timeout_obj_.set_timeout(
      [weak] {
        if (auto u = weak.lock(); u && !u->is_disposed()) u->reset_model(false);
      },
      duration * 1000);
  return true;
}

void unit_attack_michael::dispose() {
  // Stops the pending model reset before the base lets go of the unit.
  timeout_obj_.clear_timeout();
  unit_attack_all::dispose();
}

// --- each ---
unit_attack_each::unit_attack_each(unit* in_unit, int in_target_size, double in_attack_interval)
    : unit_attack_normal(in_unit, in_attack_interval), target_size_(in_target_size) {}

bool unit_attack_each::make_targets(const unit_ptr& in_target) {
  // The main target must be accepted, otherwise there is no swing.
  if (target_size_ < 1 || !target_add(in_target)) return false;
  const auto candidates = get_new_target_vec(in_target.get());
  // Only the first target_size_ candidates are looked at; one that is refused is not replaced by a
  // later candidate, and the fill below makes up the number.
  const size_t looked_at = std::min(candidates.size(), static_cast<size_t>(target_size_));
  for (size_t i = 0; i < looked_at && attack_target_vec_->size() < static_cast<size_t>(target_size_); ++i) {
    const auto& u = candidates[i];
    if (!u || u.get() == unit_ || listed(*attack_target_vec_, u.get())) continue;
    target_add(u);
  }
  // With four places and targets A, B and C the list becomes A, B, C, A. The break matters: if the
  // target is refused, the size stops growing and the loop would not end.
  while (attack_target_vec_->size() < static_cast<size_t>(target_size_))
    if (!target_add(in_target)) break;
  return true;
}

bool unit_attack_each::land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack,
                                    double in_origin) {
  return attack_using_bullet_each(in_bullets, in_skill_index, in_attack, in_origin);
}

void unit_attack_each::dispose() {
  // A size of 0 makes make_targets() refuse at its first check.
  target_size_ = 0;
  unit_attack_normal::dispose();
}

// --- joe ---
bool unit_attack_joe::attack_start(bool in_is_remove_targets, int in_skill_index) {
  // Passes false so that the targets outlive the swing and can still be read for the iron ball.
  if (!unit_attack_each::attack_start(false, in_skill_index)) return false;
  std::vector<unit_ptr> balls;
  // The each-swing may list its main target several times, so A, B, A is cut down to A, B; targets
  // that are gone are null and drop out.
  for (const auto& t : targets())
    if (t && std::find(balls.begin(), balls.end(), t) == balls.end()) balls.push_back(t);
  if (unit_ && !balls.empty()) ::vesk::logic::services::skills().use_iron_ball(*unit_, balls);
  // Does the removal the caller asked for, held back until the iron ball was used.
  if (in_is_remove_targets && attack_target_vec_) attack_target_vec_->clear();
  return true;
}

// --- hero ---
bool unit_attack_hero::attack_start(bool in_is_remove_targets, int in_skill_index) {
  if (!attack_target_vec_ || attack_target_vec_->empty() || !unit_ || !unit_->data()) return false;
  auto main = attack_target_vec_->front().lock();
  if (!main) return false;
  // The first target alone decides between bullets and direct hits for the whole swing.
  if (main->pos_type() == unit_enum::POS_TYPE_SKY) {
    auto* a = unit_->ability_data();
    // An ability value of 0.1 gives 0.8, so an attack of 200 goes out as 160.
    const double ratio = SKY_ATTACK_RATIO + (a ? a->get_ratio(319, true) : 0);
    const bullet_vec bullets = unit_->data()->bullet_info_vec();
    return attack_start_internal(bullets, in_is_remove_targets, in_skill_index, ratio);
  }
  // An empty bullet list is what makes attack_start_internal() choose direct hits.
  return attack_start_internal({}, in_is_remove_targets, in_skill_index, 1);
}

// --- each using bullet ---
bool unit_attack_each_using_bullet::make_targets(const unit_ptr& in_target) {
  if (!unit_ || !unit_->data()) return false;
  // The number of bullet infos sets the number of places: three infos allow up to three targets.
  const size_t wanted = unit_->data()->bullet_info_vec().size();
  if (wanted == 0 || !target_add(in_target)) return false;
  // Goes through all candidates until the places are full. Places left over stay empty; the main
  // target is not repeated.
  for (const auto& u : get_new_target_vec(in_target.get())) {
    if (attack_target_vec_->size() >= wanted) break;
    if (!u || u.get() == unit_ || listed(*attack_target_vec_, u.get())) continue;
    target_add(u);
  }
  return true;
}

bool unit_attack_each_using_bullet::land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack,
                                                 double in_origin) {
  return attack_using_bullet_each(in_bullets, in_skill_index, in_attack, in_origin);
}

}  // namespace vesk::obj::unit::attack

/*
 * Overrides how a field object moves, faces and dies. A move request is turned into idling, and
 * both facing calls pin the model to the right whatever direction is asked for. The death step
 * first deals the splash damage around the drum's centre, then places three bomb effects there.
 */
#include "obj/game_obj/ui/type/game_obj_drum.h"

#include "logic/battle/battle_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_splash.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::game_obj::ui::type {

namespace {

using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;

}  // namespace

bool game_obj_drum::reset_model_scale() {
  return model_ && model_->reset_scale(unit_enum::DIR_RIGHT, unit_enum::DIR_RIGHT);
}

bool game_obj_drum::set_model_dir(int, int) {
  return model_ && model_->set_dir(unit_enum::DIR_RIGHT, unit_enum::DIR_RIGHT);
}

bool game_obj_drum::set_move() {
  // Refused only while dead or in the hurt animation, so a move request cannot replace either with
  // idling.
  if (is_dead() || is_hurt_ani_ing()) return false;
  // Already idle counts as done: the request is answered, not refused.
  set_idle_cooltime();
  return true;
}

// The splash needs a stat and a splash ratio above 0, but the bomb effects are made without them
// too.
bool game_obj_drum::do_before_dead() {
  const int own = team_for_find_target();
  const int target = own == unit_enum::TEAM_MY      ? unit_enum::TEAM_ENEMY
                     : own == unit_enum::TEAM_ENEMY ? unit_enum::TEAM_MY
                                                    : -1;
  const double cx = center_x();
  const double cy = center_y();
  if (const auto* st = stat(); st && data() && data()->splash_ratio() > 0)
    ::vesk::obj::unit::stat::util::util_splash::getInstance().attack(
        cx, cy, target, pos_type(), nullptr, st->attack(), st->origin_attack_add_infinity(), data()->splash_ratio());
  auto& bm = battle_manager::getInstance();
  // Offsets from the centre and a frame count: the third bomb goes to (cx, cy + 20) and passes 3 *
  // FRAME_MS.
  const struct {
    double dx, dy;
    int frames;
  } bombs[] = {{-40, 0, 1}, {40, 0, 2}, {0, 20, 3}};
  for (const auto& b : bombs)
    bm.make_effect(EFFECT_TYPE_DRUM_BOMB, nullptr, 0, cx + b.dx, cy + b.dy, 1, 0, 0, 0,
                   battle_manager::FRAME_MS * b.frames);
  return true;
}

}  // namespace vesk::obj::game_obj::ui::type

/*
 * Gives the code-drawn skills their shared steps: picking the field rectangle, scattering effects
 * over it, laying bleeding, and landing the hit. init runs do_process, where a subclass asks for
 * its effects and arms timeout_obj_; the timer later leads to the hit and completion. The launch
 * record obj_data_ steers the rectangle, layer and targets, and the helpers here test it for null
 * before reading it.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_target_service.h"
#include "logic/util/util.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/skill_rules.h"

namespace vesk::obj::skill_obj::item::type_etc {

namespace {
using ::vesk::logic::battle::battle_manager;
}

void skill_obj_etc::init() { do_process(); }

void skill_obj_etc::dispose() {
  // Subclass callbacks capture a bare this, so the pending timer has to be cancelled before the
  // base class tears the object down.
  timeout_obj_.clear_timeout();
  skill_obj_abstract::dispose();
}

// Starts from the full rectangle and cuts it at most once per axis. Side 1 keeps the part left of
// in_mid_x, side 2 the part right of it, and another side keeps both; position 0 keeps what lies
// below in_mid_y, position 1 what lies above. With left 100, middle 500 and right 900, side 2
// gives 500 to 900.
logic::util::rect skill_obj_etc::make_rect(int32_t, double in_left, double in_mid_x, double in_right, double in_top,
                                           double in_mid_y, double in_bottom) const {
  // The type comes from the record, not from the first argument, which is why rect_a and rect_b
  // can pass -1.
  const int32_t type = obj_data_ ? obj_data_->target_type() : -1;
  using rules = ::vesk::obj::unit::util::skill_rules;
  logic::util::rect r(in_left, in_right, in_top, in_bottom);
  const int32_t side = rules::get_target_side(type);
  if (side == 1) r.right = in_mid_x;
  if (side == 2) r.left = in_mid_x;
  const int32_t pos = rules::get_pos_type(type);
  if (pos == 0) r.top = in_mid_y;
  if (pos == 1) r.bottom = in_mid_y;
  return r;
}

void skill_obj_etc::effect(int32_t in_type, int32_t in_layer_type, double in_x, double in_y, double in_scale,
                           double in_delay, double in_dispatch_ms) {
  battle_manager::getInstance().make_effect(in_type, nullptr, in_layer_type, in_x, in_y, in_scale, 0, in_delay, 0,
                                            in_dispatch_ms);
}

// Bounds are cut to whole pixels before the draw. With 20 effects and a step of 0.05, the last one
// has a start delay of 0.95 s and a dispatch delay of 20 frames.
void skill_obj_etc::rain(int32_t in_type, const logic::util::rect& in_rect, int in_count, double in_step,
                         int32_t in_layer) const {
  using ::vesk::logic::util::util;
  const auto i32 = [](double in_v) { return static_cast<int32_t>(in_v); };
  for (int i = 0; i < in_count; ++i) {
    const double x = util::rand_int(i32(in_rect.right), i32(in_rect.left));
    const double y = util::rand_int(i32(in_rect.bottom), i32(in_rect.top));
    effect(in_type, in_layer, x, y, 0, in_step * i, (i + 1) * battle_manager::FRAME_MS);
  }
}

int32_t skill_obj_etc::layer_type() const { return obj_data_ ? obj_data_->layer_type() : 0; }

logic::util::rect skill_obj_etc::rect_a() const {
  const double w = ::vesk::logic::enums::WIDTH;
  const double h = ::vesk::logic::enums::HEIGHT;
  return make_rect(-1, 100, w * 0.5, w - 100, 100, h - 250, h - 150);
}

logic::util::rect skill_obj_etc::rect_b() const {
  const double w = ::vesk::logic::enums::WIDTH;
  const auto& g = ::vesk::logic::game::game_etc_manager::getInstance();
  // Top and middle are the same line, so position 0 leaves the band whole, while position 1
  // shrinks it to zero height at ground_pos_y_min.
  return make_rect(-1, 100, w * 0.5, w - 100, g.ground_pos_y_min(), g.ground_pos_y_min(), g.ground_pos_y_max());
}

void skill_obj_etc::lay_bleeding(int32_t in_ability) const {
  if (!obj_data_) return;
  std::vector<std::shared_ptr<unit::unit>> targets;
  if (obj_data_->target_vec())
    for (const auto& t : *obj_data_->target_vec()) targets.push_back(t.lock());
  // A target that has gone stays in the list as a null entry, so positions still match target_vec.
  auto from = obj_data_->from();
  ::vesk::logic::services::skill_targets().use_bleeding_when_skill_use(from.get(), targets, in_ability);
}

// A line going right is measured against the enemy start line, one going left against the
// player's. A step of 0 never passes.
bool skill_obj_etc::is_past_far_line(double in_x, double in_step) {
  if (in_step > 0) return in_x > obj::team::util::util_enemy_team::getInstance().start_pos_x();
  return in_step < 0 && in_x < obj::team::util::util_my_team::getInstance().start_pos_x();
}

void skill_obj_etc::hit_and_complete() {
  do_effect();
  dispatch_complete();
}

}  // namespace vesk::obj::skill_obj::item::type_etc

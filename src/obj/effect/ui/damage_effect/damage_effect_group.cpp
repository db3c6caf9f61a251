#include "obj/effect/ui/damage_effect/damage_effect_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logic/game/save_data.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/ui/damage_effect/damage_miss_effect.h"
#include "obj/effect/ui/damage_effect/damage_string_effect.h"
#include "platform/core/clock.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui::damage_effect {

namespace {
// Uniform in [-in_half, in_half).
double spread(double in_half) { return platform::random() * 2 * in_half - in_half; }

// How far apart two numbers must stand to be read, and the places a new number may take
// around its own, nearest first: on it, above it, then beside it, then further out.
constexpr double APART_X = 110;
constexpr double APART_Y = 44;
constexpr double SLOTS[][2] = {{0, 0},   {0, -1}, {-1, 0},  {1, 0},   {0, -2}, {-1, -1}, {1, -1},
                               {-1, -2}, {1, -2}, {0, -3},  {-1, -3}, {1, -3}, {-2, 0},  {2, 0},
                               {-2, -1}, {2, -1}, {-2, -2}, {2, -2},  {0, -4}, {-1, -4}, {1, -4}};

// Whether a new number at (in_x, in_y) would come near in_other at any time of their two
// lives. Both rise alike once they hang no more, so an older number gains on one above
// it by at most what it has aged into its rise: that much more room is kept above it.
bool near(const damage_string_effect& in_other, double in_x, double in_y) {
  if (std::abs(in_other.origin_x() - in_x) >= APART_X) return false;
  const double ahead =
      damage_string_effect::RISE * std::clamp(in_other.age() / damage_string_effect::RISE_TIME, 0.0, 1.0);
  const double above = in_other.origin_y() - in_y;  // > 0: the new number stands above
  return above < APART_Y + ahead && -above < APART_Y;
}

// The first place clear of every number still shown in in_parent: the randomly offset
// (in_x, in_y) itself, else the nearest slot around the unset anchor (in_ax, in_ay); the
// offset place when all are taken.
std::pair<double, double> clear_place(const platform::display_object_container& in_parent, double in_x, double in_y,
                                      double in_ax, double in_ay) {
  bool first = true;
  for (const auto& slot : SLOTS) {
    const double x = first ? in_x : in_ax + slot[0] * APART_X, y = first ? in_y : in_ay + slot[1] * APART_Y;
    first = false;
    bool taken = false;
    for (int i = 0; i < in_parent.num_children() && !taken; ++i) {
      const auto* other = dynamic_cast<const damage_string_effect*>(in_parent.get_child_at(i).get());
      taken = other && other->visible() && near(*other, x, y);
    }
    if (!taken) return {x, y};
  }
  return {in_x, in_y};
}
}  // namespace

bool damage_effect_group::make(const std::shared_ptr<platform::display_object_container>& in_parent, double in_pos_x,
                               double in_pos_y, double in_damage, int32_t in_damage_type, int32_t in_dps_buff_type,
                               int32_t in_team) {
  if (!in_parent || !::vesk::logic::game::save_data::getInstance().use_damage()) return false;
  if (in_damage == 0) return make_miss(in_parent, in_pos_x, in_pos_y);
  auto e = std::static_pointer_cast<damage_string_effect>(pop(logic::effect_enum::BASE_TYPE_DAMAGE_STRING));
  if (!e) {
    e = damage_string_effect::create();
    e->hide();
    adopt(e);
  }
  const double u = spread(40);
  const double v = spread(15);
  // Numbers that land together stand apart, so each one can be read.
  const double ax = in_pos_x - damage_string_effect::WIDTH / 2, ay = in_pos_y - 30;
  const auto [x, y] = clear_place(*in_parent, ax + u, ay + v, ax, ay);
  if (e->parent() != in_parent.get()) in_parent->add_child(e);
  e->set_pos(x, y);
  e->set_info(in_damage, in_damage_type, in_dps_buff_type, in_team);
  e->show(0);
  return true;
}

bool damage_effect_group::make_miss(const std::shared_ptr<platform::display_object_container>& in_parent,
                                    double in_pos_x, double in_pos_y) {
  auto e = std::static_pointer_cast<damage_miss_effect>(pop(logic::effect_enum::BASE_TYPE_DAMAGE_MISS));
  if (!e) {
    e = damage_miss_effect::create();
    e->hide();
    adopt(e);
  }
  const double u = spread(10);
  const double v = spread(10);
  e->set_pos(in_pos_x - damage_miss_effect::WIDTH / 2 + u, in_pos_y - 30 + v);
  e->show(0);
  in_parent->add_child(e);  // a miss always comes to the top
  return true;
}

}  // namespace vesk::obj::effect::ui::damage_effect

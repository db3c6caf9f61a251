#include "obj/effect/ui/damage_effect/damage_effect_group.h"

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
  if (e->parent() != in_parent.get()) in_parent->add_child(e);
  const double u = spread(40);
  const double v = spread(15);
  e->set_pos(in_pos_x - damage_string_effect::WIDTH / 2 + u, in_pos_y - 30 + v);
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

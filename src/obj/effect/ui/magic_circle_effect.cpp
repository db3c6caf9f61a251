/*
 * Turns the catalogue entry of one particle type into a circle that can be shown and hidden
 * repeatedly. create() resolves the effect info first and then the base info it refers to; both
 * must be found before the particle child is built. From then on show() and hide() switch the
 * container and the child together, and dispose() drops the child for good.
 */
#include "obj/effect/ui/magic_circle_effect.h"

#include "logic/battle/battle_manager.h"
#include "logic/battle/effect_enum.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/effect_info_particle.h"
#include "obj/effect/ui/particle_effect/particle_effect.h"

namespace vesk::obj::effect::ui {

std::shared_ptr<magic_circle_effect> magic_circle_effect::create(double in_unit_width) {
  namespace info = ::vesk::obj::effect::logic::info::particle;
  std::shared_ptr<magic_circle_effect> c(new magic_circle_effect());
  c->set_touchable(false);
  c->set_visible(false);
  const int32_t type = ::vesk::logic::battle::effect_enum::TYPE_PARTICLE_MAGIC_CIRCLE;
  auto& catalogue = ::vesk::obj::effect::logic::effect_info_manager::getInstance();
  const auto item = std::dynamic_pointer_cast<info::effect_info_particle>(catalogue.get_item(type));
  const auto base =
      item ? std::dynamic_pointer_cast<info::effect_base_info_particle>(catalogue.get_base_item(item->base_type()))
           : nullptr;
  if (!base) return c;
  // The effect's own scale offset and its base's cap size it for the body width.
  c->effect_ = particle_effect::particle_effect::create(type, *base);
  // Passing 0 as the scale offset makes set_info() fall back to the one in item. item can't be
  // null here, since base is only set when item was found.
  c->effect_->set_info(in_unit_width, item.get(), 0);
  c->effect_->set_position(0, 0);
  c->add_child(c->effect_);
  return c;
}

bool magic_circle_effect::show() {
  const double speed = ::vesk::logic::battle::battle_manager::getInstance().game_speed_multiply(1);
  // At speed 2 the factor is 0.5; a speed of 0 or less gives 1, which avoids a division by zero.
  // It is handed over before the effect is shown, and a later speed change only counts from the
  // next show().
  life_span_factor_ = speed > 0 ? 1 / speed : 1;
  set_visible(true);
  if (effect_) {
    effect_->set_life_span(life_span_factor_);
    effect_->show(0);
  }
  return true;
}

bool magic_circle_effect::hide() {
  set_visible(false);
  if (effect_) effect_->hide();
  return true;
}

void magic_circle_effect::dispose() {
  if (effect_) effect_->dispose();
  effect_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::effect::ui

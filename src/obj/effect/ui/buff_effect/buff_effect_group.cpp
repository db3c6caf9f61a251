/*
 * Shows a gain text near a point, reusing a pooled effect or creating and adopting one so that its
 * completion brings it back to the pool. Without a parent, or with use_damage off, it shows
 * nothing and returns false.
 */
#include "obj/effect/ui/buff_effect/buff_effect_group.h"

#include "logic/game/save_data.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/ui/buff_effect/buff_effect.h"
#include "platform/core/clock.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui::buff_effect {

bool buff_effect_group::make(const std::shared_ptr<platform::display_object_container>& in_parent, double in_pos_x,
                             double in_pos_y, double in_value, uint32_t in_color, uint32_t in_size) {
  if (!in_parent || !::vesk::logic::game::save_data::getInstance().use_damage()) return false;
  auto e = std::static_pointer_cast<buff_effect>(pop(logic::effect_enum::BASE_TYPE_BUFF_STRING));
  if (!e) {
    e = buff_effect::create();
    e->hide();
    adopt(e);
  }
  if (e->parent() != in_parent.get()) in_parent->add_child(e);
  const double u = platform::random() * 80 - 40;
  const double v = platform::random() * 30 - 15;
  // Half the width comes off so that in_pos_x marks the middle, before a random shift of up to 40
  // sideways and 15 vertically.
  e->set_pos(in_pos_x - buff_effect::WIDTH / 2 + u, in_pos_y - 30 + v);
  e->set_info(in_value, in_color, in_size);
  e->show(0);
  return true;
}

}  // namespace vesk::obj::effect::ui::buff_effect

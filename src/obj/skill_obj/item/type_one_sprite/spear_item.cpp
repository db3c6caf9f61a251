/*
 * Builds one spear from two quads and moves it through falling, stuck and hidden. create hangs
 * both parts around the node's origin, the point that update carries down to the landing line, and
 * set_state reports each step to listeners.
 */
#include "obj/skill_obj/item/type_one_sprite/spear_item.h"

#include <algorithm>
#include <cmath>

#include "platform/display/quad.h"

namespace vesk::obj::skill_obj::item::type_one_sprite {

std::shared_ptr<spear_item> spear_item::create(double in_x, double in_y, double in_landing_y, int in_dir) {
  auto item = platform::make_node<spear_item>(in_x, in_y, in_landing_y, in_dir);
  auto shaft = platform::quad::create(WIDTH, HEIGHT, 0xC8C8D0);
  // The origin is the tip: the shaft spans y -90 to 0 and the head is a 16 px square centred on
  // it.
  shaft->set_position(-WIDTH / 2, -HEIGHT);
  item->add_child(shaft);
  auto head = platform::quad::create(WIDTH * 2, WIDTH * 2, 0xF0F0F8);
  head->set_position(-WIDTH, -WIDTH);
  item->add_child(head);
  // Leaning into its fall: the head leads.
  item->set_rotation(static_cast<float>(-std::atan(SLANT) * (in_dir == 2 ? 1 : -1)));
  return item;
}

spear_item::spear_item(double in_x, double in_y, double in_landing_y, int in_dir)
    : landing_y_(in_landing_y), dir_sign_(in_dir == 2 ? 1 : -1) {
  set_touchable(false);
  set_position(static_cast<float>(in_x), static_cast<float>(in_y));
}

void spear_item::update(double in_elapsed) {
  if (in_elapsed <= 0 || state_ == STATE_HIDE) return;
  if (state_ == STATE_FALL) {
    // Clamped so that the spear stops on the line: 0.1 s gives 60 px down and 15 px sideways, but
    // with 20 px left only 20 and 5. A spear that starts below the line lands without moving.
    const double dy = std::min(FALL_SPEED * in_elapsed, std::max(0.0, landing_y_ - y()));
    set_position(static_cast<float>(x() + dir_sign_ * SLANT * dy), static_cast<float>(y() + dy));
    if (y() >= landing_y_) set_state(STATE_STOP);
    return;
  }
  stay_ += in_elapsed;
  // At stay_ 0.4 the alpha is 1 - 0.1 / 0.2 = 0.5.
  if (stay_ > STAY_SECONDS) set_alpha(static_cast<float>(std::max(0.0, 1 - (stay_ - STAY_SECONDS) / FADE_SECONDS)));
  if (stay_ >= STAY_SECONDS + FADE_SECONDS) {
    set_visible(false);
    set_state(STATE_HIDE);
  }
}

void spear_item::set_state(state in_state) {
  // Stored before the send, since listeners read is_stop and is_hide.
  state_ = in_state;
  dispatch_event_with(EVENT_STATE_CHANGE);
}

}  // namespace vesk::obj::skill_obj::item::type_one_sprite

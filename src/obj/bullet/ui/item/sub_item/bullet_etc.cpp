/*
 * Routes both creation and reuse into do_process, and cancels the timer on reset and dispose so
 * that a pending callback cannot fire for a shot that has ended.
 */
#include "obj/bullet/ui/item/sub_item/bullet_etc.h"

namespace vesk::obj::bullet::ui::item::sub_item {

bool bullet_etc::init() { return do_process(); }

bool bullet_etc::set_data(logic::data::bullet_obj_ptr in_data) {
  if (!bullet_abstract::set_data(std::move(in_data))) return false;
  return do_process();
}

bool bullet_etc::reset() {
  timer_.clear_timeout();
  return bullet_abstract::reset();
}

void bullet_etc::dispose() {
  timer_.clear_timeout();
  bullet_abstract::dispose();
}

}  // namespace vesk::obj::bullet::ui::item::sub_item

/*
 * Keeps the parent container and the timer holder for skill objects drawn by code, and starts the
 * derived kind's work from init.
 */
#include "obj/skill_obj/item/type_one_sprite/skill_obj_one_sprite.h"

#include "platform/display/display_object_container.h"

namespace vesk::obj::skill_obj::item::type_one_sprite {

skill_obj_one_sprite::skill_obj_one_sprite(row_ptr in_data, skill_obj_ptr in_obj_data,
                                           const std::shared_ptr<platform::display_object_container>& in_container)
    : skill_obj_abstract(std::move(in_data), std::move(in_obj_data)), parent_obj_(in_container) {}

void skill_obj_one_sprite::init() {
  if (!parent_obj_.lock()) return;
  // Made before do_process, because a kind may set its first timer there.
  timeout_obj_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  do_process();
}

void skill_obj_one_sprite::dispose() {
  parent_obj_.reset();
  // Dropping the holder cancels waits whose callbacks capture a bare this.
  timeout_obj_.reset();
  skill_obj_abstract::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_one_sprite

/*
 * Draws a reward with the texture reward_manager has for its type and index; movement and pickup
 * come from the base class.
 */
#include "obj/reward/ui/item/reward_goods.h"

#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_goods::init() {
  reward_pictures::add_centered(*this, logic::reward_manager::getInstance().get_texture(type_, index_), "ruby");
}

// Called by touch_reward() as the flight starts, not when it ends.
void reward_goods::show_notice() { logic::reward_manager::getInstance().show_notice(type_, index_, value_); }

}  // namespace vesk::obj::reward::ui::item

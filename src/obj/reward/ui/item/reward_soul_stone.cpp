/*
 * Shows the soul stone icon with touches off and, on hiding, asks the wallet for the counter's
 * position at that moment, so a counter moved after the drop landed is still the target.
 */
#include "obj/reward/ui/item/reward_soul_stone.h"

#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_soul_stone::init() {
  reward_pictures::add_centered(*this, logic::reward_manager::getInstance().get_texture(type_, index_), "soul_stone");
  set_touchable(false);
}

void reward_soul_stone::hide_effect(double in_delay) {
  const auto [x, y] = ::vesk::contents::soul_stone::api::wallet().ui_pos();
  hide_effect_move(in_delay, x, y);
}

}  // namespace vesk::obj::reward::ui::item

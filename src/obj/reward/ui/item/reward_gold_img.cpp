/*
 * Draws a still gold picture from the "ingame" atlas and gives it the same flight target, sound
 * and counter shake as the coin.
 */
#include "obj/reward/ui/item/reward_gold_img.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/ui/item/reward_gold.h"
#include "obj/reward/ui/item/reward_pictures.h"
#include "sound/sound_manager.h"

namespace vesk::obj::reward::ui::item {

void reward_gold_img::init() {
  // Only the gold box type gets the box picture; every other type passed in falls to the pack.
  const std::string name =
      type_ == static_cast<int32_t>(logic::reward_enum::TYPE_GOLD_BOX) ? "gold/gold_box" : "gold/gold_pack";
  reward_pictures::add_centered(
      *this, common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", name), name);
}

// Replaces the default rise; the flight lasts half a second divided by game speed and fades only
// to 0.5.
void reward_gold_img::hide_effect(double in_delay) {
  hide_effect_move(in_delay, reward_gold::COUNTER_X, reward_gold::COUNTER_Y);
}

void reward_gold_img::on_complete_hide_effect() {
  sound::sound_manager::getInstance().play_effect(8);
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_STAT_GOLD_SHAKE);
}

}  // namespace vesk::obj::reward::ui::item

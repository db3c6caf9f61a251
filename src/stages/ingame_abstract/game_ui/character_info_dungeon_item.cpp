/*
 * Builds the layers shared by the dungeon slots, turns a beginning touch into on_click() and cuts
 * the level label down to the reinforcement part.
 */
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item.h"

#include "obj/unit/stat/stat_manager.h"
#include "platform/display/image.h"
#include "platform/display/touch.h"

namespace vesk::stages::ingame_abstract::game_ui {

void character_info_dungeon_item::init() {
  init_bg();
  init_pic();
  init_text_lv();
  init_star();
  init_gray_filter();
}

void character_info_dungeon_item::on_touch(const platform::common_event& in_event) {
  if (!is_touch_enable_) return;
  if (platform::get_touch(in_event, img_bg_.get(), platform::touch_phase::began)) on_click();
}

std::string character_info_dungeon_item::str_lv(int /*in_lv*/, int in_reinforcement_lv) const {
  // The empty text makes set_lv_internal() hide the label.
  if (in_reinforcement_lv < 1) return "";
  return obj::unit::stat::stat_manager::getInstance().str_reinforcement(in_reinforcement_lv);
}

}  // namespace vesk::stages::ingame_abstract::game_ui

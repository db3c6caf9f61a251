/*
 * Makes the gold slot with all four parts plus an icon shake, and copies the user's gold into the
 * number on each refresh.
 */
#include "ui/stat/stat_gold.h"

#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"

namespace vesk::ui::stat {

std::shared_ptr<stat_gold> stat_gold::create() {
  auto s = platform::make_node<stat_gold>();
  s->construct();
  return s;
}

void stat_gold::init() {
  init_bg();
  init_img_icon("goods/gold", 0.75, "GOLD");
  init_text();
  init_btn();
  // Has to follow init_img_icon, since the shake needs the icon.
  init_icon_shake(logic::game::game_enum::EVENT_STAT_GOLD_SHAKE);
}

bool stat_gold::refresh() {
  set_text(logic::user::user_data::getInstance().gold());
  return true;
}

}  // namespace vesk::ui::stat

/*
 * Makes the star stone slot and shows the user's star stones on each refresh; like gold, it names
 * a hub event that shakes its icon, after the icon is made.
 */
#include "ui/stat/stat_star_stone.h"

#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"

namespace vesk::ui::stat {

std::shared_ptr<stat_star_stone> stat_star_stone::create() {
  auto s = platform::make_node<stat_star_stone>();
  s->construct();
  return s;
}

void stat_star_stone::init() {
  init_bg();
  init_img_icon("goods/star_stone", 0.6, "STAR_STONE");
  init_text();
  init_btn();
  init_icon_shake(logic::game::game_enum::EVENT_STAT_STAR_STONE_SHAKE);
}

bool stat_star_stone::refresh() {
  set_text(logic::user::user_data::getInstance().star_stone());
  return true;
}

}  // namespace vesk::ui::stat

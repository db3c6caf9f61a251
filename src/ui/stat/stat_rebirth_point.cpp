/*
 * Makes the rebirth point slot from the four shared parts and copies the user's rebirth points
 * into the number on refresh. It asks for no icon shake, so listen_shake finds an empty event name
 * and installs nothing.
 */
#include "ui/stat/stat_rebirth_point.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat {

std::shared_ptr<stat_rebirth_point> stat_rebirth_point::create() {
  auto s = platform::make_node<stat_rebirth_point>();
  s->construct();
  return s;
}

void stat_rebirth_point::init() {
  init_bg();
  init_img_icon("goods/rebirth_point", 0.55, "REBIRTH_POINT");
  init_text();
  init_btn();
}

bool stat_rebirth_point::refresh() {
  set_text(logic::user::user_data::getInstance().rebirth_point());
  return true;
}

}  // namespace vesk::ui::stat

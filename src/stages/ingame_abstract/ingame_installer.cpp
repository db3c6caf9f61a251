#include "stages/ingame_abstract/ingame_installer.h"

#include "contents/mission/api/new_day.h"
#include "logic/services/start_up.h"
#include "logic/user/user_data.h"

namespace vesk::stages::ingame_abstract {

void ingame_installer::install() {
  // The day's count of star-stone adverts (at most 10) starts from 0 again.
  contents::mission::api::new_day::getInstance().join(
      "star_stone_ad_count", [] { logic::user::user_data::getInstance().set_star_stone_ad_take_count(0); },
      contents::mission::api::new_day_order_star_stone_ad_count);
}

VESK_START_UP(features, ingame, &ingame_installer::install)

}  // namespace vesk::stages::ingame_abstract

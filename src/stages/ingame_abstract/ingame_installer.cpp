#include "stages/ingame_abstract/ingame_installer.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "contents/mission/api/new_day.h"
#include "logic/services/start_up.h"
#include "logic/user/user_data.h"

namespace vesk::stages::ingame_abstract {

void ingame_installer::install() {
  // The day's count of star-stone adverts (at most 10) starts from 0 again. Done again over a
  // copy that counted adverts since the day's take, those stay the new day's.
  contents::mission::api::new_day::getInstance().join(
      "star_stone_ad_count", [] { logic::user::user_data::getInstance().set_star_stone_ad_take_count(0); },
      contents::mission::api::new_day_order_star_stone_ad_count,
      [] { return nlohmann::json(logic::user::user_data::getInstance().star_stone_ad_take_count()); },
      [](const nlohmann::json& in_seen) {
        auto& user = logic::user::user_data::getInstance();
        const int64_t seen = in_seen.is_number_integer() ? std::max<int64_t>(0, in_seen.get<int64_t>()) : 0;
        const int64_t since = static_cast<int64_t>(user.star_stone_ad_take_count()) - seen;
        user.set_star_stone_ad_take_count(static_cast<int32_t>(std::max<int64_t>(0, since)));
      });
}

VESK_START_UP(features, ingame, &ingame_installer::install)

}  // namespace vesk::stages::ingame_abstract

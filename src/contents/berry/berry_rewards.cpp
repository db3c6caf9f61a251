// The reward type of berries.
#include <any>
#include <string>

#include "contents/berry/api/berry_store.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/logic/util/util_pic.h"
#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::berry::berry_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

// The index of a berry reward is the berry type and its value is the ratio. Taking one hands both
// to the berry store and answers what the store answers. The two flags and the extra argument play
// no part.
VESK_REWARD_TYPE(
    BERRY,
    .take = [](int32_t in_index, double in_value, const std::any&, bool,
               bool) { return api::store().add(in_index, in_value); },
    .name = [](int32_t in_index, double in_value) -> std::string {
      // Berry type n raises stat n (attack, defence, skill attack, skill defence, hp).
      if (in_index < 0 || in_index > 4) return "";
      // The stat part is filled first because it goes whole into the brackets of the outer text,
      // as in name(stat+number%).
      const std::string inner = rt::fill(
          "{0}+{1}%", {::vesk::obj::unit::stat::stat_manager::getInstance().str_name(in_index), rt::percent(in_value)});
      return rt::fill("{0}({1})", {rt::text("BERRY"), inner});
    },
    .icon =
        [](int32_t in_index) {
          return ::vesk::obj::reward::logic::util::util_pic::texture_name_berry(in_index, false);
        })

}  // namespace vesk::contents::berry::berry_rewards

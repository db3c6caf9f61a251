// The reward type of a reward box.
#include <algorithm>
#include <any>
#include <string>

#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/ui/item/reward_box.h"

namespace vesk::contents::reward_box::reward_box_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

VESK_REWARD_TYPE(
    REWARD_BOX,
    .take =
        [](int32_t in_index, double in_value, const std::any&, bool, bool) {
          const int32_t count = std::min(rt::cut(in_value), ::vesk::logic::services::reward_boxes().remain_count());
          // The box inventory counts the daily mission of a box taken.
          return count >= 1 && ::vesk::logic::services::reward_boxes().add(in_index, count, false);
        },
    .name = [](int32_t, double) { return rt::text("REWARD_BOX_INVEN"); },
    // The reward box is drawn by its opening box model in the box's grade.
    .item = [](int32_t in_type, int32_t in_index,
               double in_value) -> std::shared_ptr<::vesk::obj::reward::ui::item::reward_abstract> {
      return ::vesk::platform::make_node<::vesk::obj::reward::ui::item::reward_box>(in_type, in_index, in_value);
    },
    // A message carries the plain and the premium box.
    .message_index = [](int32_t in_index) { return in_index <= 1; })

}  // namespace vesk::contents::reward_box::reward_box_rewards

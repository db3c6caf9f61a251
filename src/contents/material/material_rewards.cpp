// The reward type of a material.
#include <any>
#include <optional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/ui/item/reward_material.h"

namespace vesk::contents::material::material_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

// Each handler goes through the material service, so this code needs neither manager. Taking the
// reward cuts the value to a whole count, always saves and ignores the remaining arguments; a cut
// value below 1 is refused by take_item().
VESK_REWARD_TYPE(
    MATERIAL,
    .take = [](int32_t in_index, double in_value, const std::any&, bool,
               bool) { return ::vesk::logic::services::materials().take_item(in_index, rt::cut(in_value), true); },
    .name =
        [](int32_t in_index, double in_value) {
          // Empty when the table has no such row.
          const std::string name = ::vesk::logic::services::materials().get_name(in_index);
          // Material 7 without a name is shown as "#7", so the reward text never has a blank name.
          return rt::fill(rt::text("INGREDIENT_VALUE"),
                          {name.empty() ? "#" + std::to_string(in_index) : name, rt::whole(in_value)});
        },
    .icon_path = [](int32_t in_index) { return ::vesk::logic::services::materials().get_pic_path(in_index); },
    .detail = [](int32_t in_index, const std::any&) -> std::optional<::vesk::obj::reward::logic::reward_detail_window> {
      // The index travels as an int32_t payload for the brief window to read.
      return ::vesk::obj::reward::logic::reward_detail_window{
          ::vesk::common_lib::popup::popup_enums::POPUP_MATERIAL_BRIEF, std::any(in_index)};
    },
    .item = [](int32_t, int32_t in_index,
               double in_value) -> std::shared_ptr<::vesk::obj::reward::ui::item::reward_abstract> {
      // The first argument is not used.
      return ::vesk::platform::make_node<::vesk::obj::reward::ui::item::reward_material>(in_index, in_value);
    })

}  // namespace vesk::contents::material::material_rewards

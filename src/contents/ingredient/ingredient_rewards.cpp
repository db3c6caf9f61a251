// The reward type of an ingredient.
#include <any>
#include <string>

#include "logic/services/ingredient_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/logic/util/util_popup.h"
#include "obj/reward/ui/item/reward_ingredient.h"

namespace vesk::contents::ingredient::ingredient_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

// Describes the reward as a set of callbacks that reach names and counts through the ingredient
// service, not through the managers. Taking the reward reduces the value to a whole count with
// rt::cut and asks for an immediate save; a resulting count below 1 is refused by the inventory.
VESK_REWARD_TYPE(
    INGREDIENT,
    .take = [](int32_t in_index, double in_value, const std::any&, bool,
               bool) { return ::vesk::logic::services::ingredients().take_item(in_index, rt::cut(in_value), true); },
    .name =
        [](int32_t in_index, double in_value) {
          const std::string name = ::vesk::logic::services::ingredients().get_name(in_index);
          // The service returns an empty name for a type outside 0 to 3, so index 7 is shown as
          // "#7".
          return rt::fill(rt::text("INGREDIENT_VALUE"),
                          {name.empty() ? "#" + std::to_string(in_index) : name, rt::whole(in_value)});
        },
    .icon = [](int32_t in_index) -> std::string {
      // Position is the ingredient type. The same names in the same order stand in
      // ingredient_manager::tex_name, so change both together.
      static constexpr const char* icons[] = {"ingredient/stone", "ingredient/tear", "ingredient/cube",
                                              "ingredient/red_stone"};
      // The range check must match the length of the list; other indexes give an empty name.
      return in_index >= 0 && in_index <= 3 ? icons[in_index] : "";
    },
    .detail =
        [](int32_t in_index, const std::any&) {
          return ::vesk::obj::reward::logic::util::util_popup().ingredient_window(in_index);
        },
    .item = [](int32_t, int32_t in_index,
               double in_value) -> std::shared_ptr<::vesk::obj::reward::ui::item::reward_abstract> {
      return ::vesk::platform::make_node<::vesk::obj::reward::ui::item::reward_ingredient>(in_index, in_value);
    })

}  // namespace vesk::contents::ingredient::ingredient_rewards

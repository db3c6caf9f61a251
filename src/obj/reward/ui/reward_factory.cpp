#include "obj/reward/ui/reward_factory.h"

#include "obj/reward/ui/item/reward_box.h"
#include "obj/reward/ui/item/reward_dragon_stone.h"
#include "obj/reward/ui/item/reward_gold.h"
#include "obj/reward/ui/item/reward_gold_img.h"
#include "obj/reward/ui/item/reward_goods.h"
#include "obj/reward/ui/item/reward_img.h"
#include "obj/reward/ui/item/reward_ingredient.h"
#include "obj/reward/ui/item/reward_material.h"
#include "obj/reward/ui/item/reward_soul_stone.h"
#include "obj/reward/ui/item/reward_star_stone.h"

namespace vesk::obj::reward::ui {

std::shared_ptr<item::reward_abstract> reward_factory::make(int32_t in_type, int32_t in_index, double in_value,
                                                            const std::any& /*in_additional_info*/) const {
  std::shared_ptr<item::reward_abstract> out;
  switch (in_type) {
    case 2:
      out = platform::make_node<item::reward_gold>(in_index, in_value);
      break;
    case 0:
    case 3:
      out = platform::make_node<item::reward_gold_img>(in_type, in_index, in_value);
      break;
    case 1:
      out = platform::make_node<item::reward_star_stone>(in_index, in_value);
      break;
    case 4:
      out = platform::make_node<item::reward_goods>(in_index, in_value);
      break;
    case 6:
      out = platform::make_node<item::reward_ingredient>(in_index, in_value);
      break;
    case 7:
      out = platform::make_node<item::reward_box>(in_type, in_index, in_value);
      break;
    case 8:
      out = platform::make_node<item::reward_material>(in_index, in_value);
      break;
    case 24:
      out = platform::make_node<item::reward_soul_stone>(in_index, in_value);
      break;
    case 999:
      out = platform::make_node<item::reward_dragon_stone>(in_index, in_value);
      break;
    default:
      out = platform::make_node<item::reward_img>(in_type, in_index, in_value);
      break;
  }
  out->setup();
  return out;
}

}  // namespace vesk::obj::reward::ui

#pragma once
// Reinforcement of owned equipment: the price of one step by grade and target level, the
// check that enables the step and the paid step itself (rebirth points, then ingredients).
// Owned by the blacksmith facade; keeps no state between calls.
#include <cstdint>
#include <optional>
#include <string>

#include "contents/equipment/logic/blacksmith/blacksmith_records.h"

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::logic::blacksmith {

class util_reinforcement {
 public:
  // The price of bringing an item of a grade (0 D .. 4 SET) to level in_lv (1 and up).
  static std::optional<reinforcement_data> make_data(int32_t in_grade, int32_t in_lv);
  // 1 without an item, record or price; else the check of the next step's price.
  int32_t is_enable_reinforcement(const info::equipment_info* in_item) const;
  // 1 for no price or an ingredient short (an empty list counts as short), 2 when the
  // wallet does not cover the cost, 0 ready.
  int32_t is_enable_reinforcement_using_data(const std::optional<reinforcement_data>& in_price) const;
  // One paid step; false with nothing changed when refused. Steps above level 30 are
  // refused. The tutorial's item (equipment 26 during tutorial 13) steps up free.
  bool reinforcement(info::equipment_info* in_item) const;

  // Whether the player owns every ingredient line of the list (an empty list does not).
  static bool has_ingredients(const reinforcement_data& in_price);

  // What the equipment and ring pet steps share: the check of a price's ingredients and
  // cost (1 an ingredient short, 2 the wallet short, 0 ready); the payment of its cost
  // once its ingredients are there (their shortage notice otherwise), false when either
  // is short; and the notice of a step done.
  static int32_t check_price(const reinforcement_data& in_price);
  static bool pay_cost(const reinforcement_data& in_price);
  static void notice_step(const std::string& in_name, int32_t in_lv);
};

}  // namespace vesk::contents::equipment::logic::blacksmith

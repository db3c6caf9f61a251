#pragma once
// Crafting one new item from a recipe: the server and inventory gates, the three price
// checks (currency, ingredients, boss materials), the payment and the grant of a freshly
// rolled product. Owned by the blacksmith facade; keeps no state between calls.
#include <cstdint>

namespace vesk::contents::equipment::logic::deck_data {
class equipment_deck_data;
}

namespace vesk::contents::equipment::logic::blacksmith {

class util_make {
 public:
  // True when the product was paid for, granted and shown.
  bool make(int32_t in_recipe_index) const;
  // Each false for no recipe; the popup (when asked) names the first shortage.
  bool has_enough_cost(const deck_data::equipment_deck_data* in_recipe, bool in_show_popup) const;
  bool has_enough_ingredient(const deck_data::equipment_deck_data* in_recipe, bool in_show_popup) const;
  bool has_enough_material(const deck_data::equipment_deck_data* in_recipe, bool in_show_popup) const;
};

}  // namespace vesk::contents::equipment::logic::blacksmith

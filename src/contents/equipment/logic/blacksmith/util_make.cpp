/*
 * Crafts an item from a recipe by passing gates that cost nothing, then paying, then granting. The
 * recipe leads to its product by equipment index, and both must be found before any price is
 * looked at. The three price checks serve two kinds of caller: make asks for their popups, while
 * the facade's marks for the recipe screen run them silently. Payment, grant and mission counts
 * all happen while one save transaction is open.
 */
#include "contents/equipment/logic/blacksmith/util_make.h"

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "logic/network/Session.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/material_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"

namespace vesk::contents::equipment::logic::blacksmith {

namespace {

namespace services = ::vesk::logic::services;

// Used only to choose the shop offered on a shortage; the check and the payment both take the
// currency from the recipe.
constexpr int32_t PAY_TYPE_RUBY = 4;
constexpr int32_t MISSION_MAKE = 33;
constexpr int32_t MISSION_MAKE_A = 34;
constexpr int32_t MAKE_GRADE_A = 3;

// Returns false in every case, so a check can show the popup and report its failure in one return
// statement.
bool show_shortage(bool in_show_popup) {
  if (in_show_popup)
    (void)services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON,
                                        "EQUIPMENT_MAKE_INGREDIENT_SHORTAGE", "", nullptr);
  return false;
}

}  // namespace

bool util_make::has_enough_cost(const deck_data::equipment_deck_data* in_recipe, bool in_show_popup) const {
  if (!in_recipe) return false;
  // The same pay type and cost are later passed to sub_cost, so the check and the payment agree on
  // the amount.
  if (::vesk::logic::user::user_data::getInstance().has_cost(in_recipe->make_pay_type(), in_recipe->make_cost()))
    return true;
  // Every shipped recipe is paid in rubies, so the ruby shop is the one offered.
  if (in_show_popup) (void)services::shop().show_cost_shortage_popup(PAY_TYPE_RUBY);
  return false;
}

bool util_make::has_enough_ingredient(const deck_data::equipment_deck_data* in_recipe, bool in_show_popup) const {
  // An empty list counts as not enough and returns without a popup. Together with the same rule
  // for boss materials, this means a recipe must list at least one of each to be craftable.
  if (!in_recipe || in_recipe->ingredient_vec().empty()) return false;
  for (const auto& line : in_recipe->ingredient_vec()) {
    // Holding exactly the required count is enough: with 5 needed, 5 passes and 4 fails. The casts
    // keep the comparison between signed numbers.
    if (services::ingredients().get_count(static_cast<int32_t>(line.type)) < static_cast<int32_t>(line.count))
      return show_shortage(in_show_popup);
  }
  return true;
}

// Follows the ingredient check step by step but counts in the material service, so a change to the
// rule of one usually belongs in the other too.
bool util_make::has_enough_material(const deck_data::equipment_deck_data* in_recipe, bool in_show_popup) const {
  if (!in_recipe || in_recipe->boss_material_vec().empty()) return false;
  for (const auto& line : in_recipe->boss_material_vec()) {
    if (services::materials().get_count(static_cast<int32_t>(line.type)) < static_cast<int32_t>(line.count))
      return show_shortage(in_show_popup);
  }
  return true;
}

bool util_make::make(int32_t in_recipe_index) const {
  if (in_recipe_index < 0) return false;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  // Here true means stop, the reverse of the server gate above it.
  if (stat_obj::stat_obj_manager::getInstance().check_inventory_max(true)) return false;
  const auto recipe = equipment_deck::equipment_deck_manager::getInstance().get_data(in_recipe_index);
  if (!recipe) return false;
  // Resolved before the price is taken, so a recipe that points to an unknown product costs the
  // player nothing.
  const auto product = equipment_manager::getInstance().get_data(recipe->equipment_index());
  if (!product) return false;
  auto& inventory = info::equipment_info_manager::getInstance();
  // The inventory refuses a second unique item; ask before paying, not after.
  if (!inventory.is_add_enable(product.get())) return false;

  // The || chain stops at the first failed check, so a player who is short of everything sees one
  // popup, not three. The order of the checks decides which.
  if (!has_enough_cost(recipe.get(), true) || !has_enough_ingredient(recipe.get(), true) ||
      !has_enough_material(recipe.get(), true))
    return false;
  // The rubies, every ingredient and material, the item and the missions are stored in
  // one transaction: a crash never keeps the price without the item.
  common_lib::save_data::save_transaction transaction;
  // The transaction object is a local of this function and lives until it returns, so every step
  // from here to missions.save() falls within its scope. The result is tested even though the cost
  // was checked above, so nothing is granted unless the payment itself succeeds.
  if (!::vesk::logic::user::user_data::getInstance().sub_cost(recipe->make_pay_type(), recipe->make_cost(),
                                                              "equipment_make", false))
    return false;
  for (const auto& line : recipe->ingredient_vec()) {
    if (!services::ingredients().use_item(static_cast<int32_t>(line.type), static_cast<int32_t>(line.count), true))
      return false;
  }
  for (const auto& line : recipe->boss_material_vec()) {
    if (!services::materials().use_item(static_cast<int32_t>(line.type), static_cast<int32_t>(line.count)))
      return false;
  }

  // Saved with its type's group and uploaded at once.
  const int32_t inventory_index = inventory.add_item_using_data(product.get(), true, true);
  // A negative index means that no item was added, so the detail popup and the mission counts are
  // not reached.
  if (inventory_index < 0) return false;
  const auto item = inventory.get_info_using_inventory_index(inventory.last_item_inventory_index());
  if (!item) return false;
  (void)::vesk::contents::equipment::api::screens().show_detail_popup_equipment(product->index(),
                                                                                item->inventory_index());

  auto& missions = services::missions();
  // A grade 3 product adds 1 to both missions, any other product only to the first. Either way
  // just the last add_value call passes true as its final argument, and a single save() follows.
  const bool is_a = product->grade() == MAKE_GRADE_A;
  (void)missions.add_value(MISSION_MAKE, 1, false, !is_a);
  if (is_a) (void)missions.add_value(MISSION_MAKE_A, 1, false, true);
  missions.save();
  return true;
}

}  // namespace vesk::contents::equipment::logic::blacksmith

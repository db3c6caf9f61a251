/*
 * Prices one level-up of an equipment item from a fixed table, checks that the player can cover it
 * and carries it out. A step is priced for its target level, the item's current level plus one,
 * and that one price feeds both the check and the payment. Unless the step is free, rebirth points
 * are taken first and ingredients second; only then does the level rise, followed by missions,
 * notices, saves and stats. The ring pet forge shares the price check, the payment and the notice.
 */
#include "contents/equipment/logic/blacksmith/util_reinforcement.h"

#include <array>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"

namespace vesk::contents::equipment::logic::blacksmith {

namespace {

namespace services = ::vesk::logic::services;

constexpr int32_t TUTORIAL_EQUIPMENT = 13;
constexpr int32_t TUTORIAL_EQUIPMENT_INDEX = 26;
constexpr int32_t MISSION_REINFORCEMENT = 31;
constexpr int32_t MISSION_REINFORCEMENT_A = 32;
constexpr int32_t REINFORCEMENT_GRADE_A = 3;

// An amount of a step: its base at level 1, then one increment per level above.
struct amount {
  double base = 0;
  double step = 0;
  // Every level below 2 gives the plain base. With {2000, 12500}, level 1 gives 2000 and level 3
  // gives 2000 + 2 * 12500 = 27000.
  double at(int32_t in_lv) const { return in_lv < 2 ? base : base + static_cast<double>(in_lv - 1) * step; }
  // A slot written as {} has base 0 and counts as not needed, so a real amount must have a base
  // above 0.
  bool none() const { return base <= 0; }
};

// One grade's price: rebirth points, then ingredient D, C, B, A.
struct grade_price {
  amount cost;
  std::array<amount, 4> ingredients;
};

// Each number is both the column in grade_price::ingredients and the ingredient type put on the
// need list, so the two numberings must stay equal.
constexpr int32_t INGREDIENT_ORDER[] = {0, 1, 2, 3};

// The row position is the grade, so rows must not be reordered. Grade 2 at level 10 costs 10000 +
// 9 * 50000 = 460000, with 190 of type 0, 95 of type 1 and 46 of type 2.
const std::array<grade_price, 5> PRICES = {{
    {{2000, 12500}, {{{1, 5}, {}, {}, {}}}},
    {{5000, 25000}, {{{5, 10}, {1, 5}, {}, {}}}},
    {{10000, 50000}, {{{10, 20}, {5, 10}, {1, 5}, {}}}},
    {{20000, 250000}, {{{20, 50}, {}, {5, 10}, {1, 5}}}},
    {{20000, 250000}, {{{}, {10, 20}, {5, 10}, {1, 5}}}},
}};

// Both conditions must hold: the same item is paid for outside the tutorial, and other items are
// paid for during it.
bool is_free_tutorial_step(const info::equipment_info& in_item) {
  return in_item.equipment_index() == TUTORIAL_EQUIPMENT_INDEX && services::tutorial().is_playing(TUTORIAL_EQUIPMENT);
}

}  // namespace

std::optional<reinforcement_data> util_reinforcement::make_data(int32_t in_grade, int32_t in_lv) {
  // The grade is tested before it indexes PRICES. No upper level is enforced here; reinforcement()
  // compares with MAX_LV before it asks for a price.
  if (in_grade < 0 || in_grade >= static_cast<int32_t>(PRICES.size()) || in_lv < 1) return std::nullopt;
  const grade_price& row = PRICES[static_cast<size_t>(in_grade)];
  reinforcement_data out;
  out.pay_type = reinforcement_enum::COST_TYPE;
  out.cost = row.cost.at(in_lv);
  for (int32_t type : INGREDIENT_ORDER) {
    const amount& need = row.ingredients[static_cast<size_t>(type)];
    if (!need.none()) (void)out.push_need_item(type, static_cast<int32_t>(need.at(in_lv)));
  }
  return out;
}

bool util_reinforcement::has_ingredients(const reinforcement_data& in_price) {
  if (in_price.need_items.empty()) return false;
  for (const auto& line : in_price.need_items) {
    // Each line is compared with the stock on its own, which is enough because make_data lists a
    // type at most once.
    if (services::ingredients().get_count(static_cast<int32_t>(line.type)) < static_cast<int32_t>(line.count))
      return false;
  }
  return true;
}

int32_t util_reinforcement::is_enable_reinforcement(const info::equipment_info* in_item) const {
  if (!in_item || !in_item->data()) return reinforcement_enum::RESULT_FAIL_UNKNOWN;
  return is_enable_reinforcement_using_data(make_data(in_item->grade(), in_item->reinforcement_lv() + 1));
}

int32_t util_reinforcement::is_enable_reinforcement_using_data(
    const std::optional<reinforcement_data>& in_price) const {
  if (!in_price) return reinforcement_enum::RESULT_FAIL_UNKNOWN;
  return check_price(*in_price);
}

int32_t util_reinforcement::check_price(const reinforcement_data& in_price) {
  // Ingredients are tested first, so a player short of both gets the ingredient code.
  if (!has_ingredients(in_price)) return reinforcement_enum::RESULT_FAIL_INGREDIENT_SHORTAGE;
  if (!::vesk::logic::user::user_data::getInstance().has_cost(static_cast<int32_t>(in_price.pay_type), in_price.cost))
    return reinforcement_enum::RESULT_FAIL_COST_SHORTAGE;
  return reinforcement_enum::RESULT_OK;
}

bool util_reinforcement::pay_cost(const reinforcement_data& in_price) {
  // Tested before sub_cost, so no cost is taken for a step whose ingredients are missing. Only the
  // cost is taken here; using up the ingredients is left to the caller.
  if (!has_ingredients(in_price)) {
    (void)services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON, "INGREDIENT_NOT_ENOUGH", "",
                                        nullptr);
    return false;
  }
  return ::vesk::logic::user::user_data::getInstance().sub_cost(static_cast<int32_t>(in_price.pay_type), in_price.cost,
                                                                "equipment reinforcement", false);
}

void util_reinforcement::notice_step(const std::string& in_name, int32_t in_lv) {
  auto& texts = ::vesk::logic::lang::lang_manager::getInstance();
  (void)services::popups().show_notice(::vesk::logic::lang::lang_manager::fill(
      texts.get_text_using_str("EQUIPMENT_REINFORCEMENT_SUCC"), {in_name, std::to_string(in_lv)}));
}

bool util_reinforcement::reinforcement(info::equipment_info* in_item) const {
  if (!in_item || !in_item->data()) return false;
  const int32_t lv = in_item->reinforcement_lv() + 1;
  // The screens stop offering a step at the maximum; the forge holds the same line so
  // that no caller can push an item past it.
  if (lv > reinforcement_enum::MAX_LV) return false;
  const auto price = make_data(in_item->grade(), lv);
  if (!price) return false;

  // The price, the ingredients, the item's level and the missions are stored in one
  // transaction.
  common_lib::save_data::save_transaction transaction;
  // A free step skips the payment and the ingredients, but it has already passed the level limit
  // and the price lookup above.
  if (!is_free_tutorial_step(*in_item)) {
    if (!pay_cost(*price)) return false;
    for (const auto& line : price->need_items) {
      if (!services::ingredients().use_item(static_cast<int32_t>(line.type), static_cast<int32_t>(line.count), true))
        return false;
    }
  }

  in_item->set_reinforcement_lv(lv);

  auto& missions = services::missions();
  // Grade 3 counts for two missions, other grades for one. The last argument of add_value is true
  // on exactly one call per step: the first for other grades, the second for grade 3.
  const bool is_a = in_item->grade() == REINFORCEMENT_GRADE_A;
  (void)missions.add_value(MISSION_REINFORCEMENT, 1, false, !is_a);
  if (is_a) (void)missions.add_value(MISSION_REINFORCEMENT_A, 1, false, true);
  missions.save();

  if (!services::tutorial().is_playing(0)) notice_step(in_item->name(), lv);

  auto& facade = equipment_manager::getInstance();
  // Sent after the level is set, so a listener that reads the item finds the new level.
  facade.dispatch_refresh_item(in_item->inventory_index());

  auto& inventory = info::equipment_info_manager::getInstance();
  if (inventory.is_exist_equipment_using_info(in_item)) {
    (void)inventory.save_to_client(in_item->type());
    // Only an equipped item triggers the hero stat refresh, and the stats are refreshed before the
    // heroes are told.
    if (facade.is_equipped(in_item->inventory_index(), false, false, -1)) {
      (void)obj::hero::logic::info::hero_info_manager::getInstance().refresh_stat(true, -1);
      obj::hero::logic::hero_manager::getInstance().dispatch_refresh();
    }
  } else {
    // An item placed in the album: the album's buff follows its pages' levels, which
    // count from level 1 and then every fifth level.
    equipment_album_info::equipment_album_info_manager::getInstance().save();
    if (lv == 1 || lv % 5 == 0) (void)facade.refresh_global_buff_album(false);
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::blacksmith

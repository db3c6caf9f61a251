/*
 * Levels up, disassembles and sells ring pets, found by their inventory index or passed as a list.
 * A level-up prices the next level, takes payment, raises the level and saves. Disassembly and
 * sale of a single ring pet check it, take it off its wearers and hand it to the list version as a
 * list of one. The list versions test each entry again, add up the yield or gold while removing
 * ring pets, and credit the total once after the loop.
 */
#include "contents/equipment/logic/blacksmith/util_ring_pet.h"

#include <algorithm>
#include <array>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/blacksmith/util_sell.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/logic/ring_pet/util/util_equip.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/popup_service.h"
#include "logic/user/user_data.h"
#include "platform/core/clock.h"

namespace vesk::contents::equipment::logic::blacksmith {

namespace {

namespace services = ::vesk::logic::services;

constexpr int32_t MATERIAL_INDEX = 0;

ring_pet::info::ring_pet_info_manager& inventory() { return ring_pet::info::ring_pet_info_manager::getInstance(); }
ring_pet::material::ring_pet_material_info_manager& materials() {
  return ring_pet::material::ring_pet_material_info_manager::getInstance();
}

// A price that asks for less than 1 material is never short, whatever the stock.
bool is_material_short(const reinforcement_ring_pet_data& in_price) {
  return in_price.need_ring_pet_material >= 1 &&
         materials().get_count(MATERIAL_INDEX) < in_price.need_ring_pet_material;
}

// f(base, step): the base at level 1, one step more per level above.
double at(double in_base, double in_step, int32_t in_lv) {
  return in_lv < 2 ? in_base : in_base + static_cast<double>(in_lv - 1) * in_step;
}

// types[i] and lines[i] belong together: the ingredient type and its (base, step) pair. Changing
// the order of one array means changing the other.
struct ring_pet_price {
  double cost_base, cost_step;
  double material_base, material_step;
  std::array<int32_t, 2> types;
  std::array<std::pair<double, double>, 2> lines;
};

// The row position is the grade. Grade 0 at level 2 costs 5000 + 25000 = 30000, 1 + 10 = 11
// material, 15 of type 0 and 6 of type 1.
const std::array<ring_pet_price, 2> RING_PET_PRICES = {{
    {5000, 25000, 1, 10, {0, 1}, {{{5, 10}, {1, 5}}}},
    {20000, 250000, 5, 20, {2, 3}, {{{5, 10}, {1, 5}}}},
}};

// Whether the ring pet is still the inventory's: an item listed twice, or one already
// gone, counts once.
bool is_held(const ring_pet::info::ring_pet_info* in_item) {
  // Comparing the pointer, not just the index, also rejects a ring pet whose index has since
  // passed to another one.
  return in_item && inventory().get_info_using_inventory_index(in_item->inventory_index()).get() == in_item;
}

// These are the two grades that yield() can answer for, so a ring pet that passes this test gets a
// yield.
bool has_grade(const ring_pet::info::ring_pet_info* in_item) {
  return in_item && in_item->data() && (in_item->grade() == 0 || in_item->grade() == 1);
}

// yield() produces types 0 to 2 only, so the last branch stands for type 0.
void add_ring_pet_yield(disassemble_result_data& in_out, int32_t in_type, int32_t in_count) {
  if (in_type == 2)
    in_out.count_type_b += in_count;
  else if (in_type == 1)
    in_out.count_type_c += in_count;
  else
    in_out.count_type_d += in_count;
}

}  // namespace

std::optional<reinforcement_ring_pet_data> util_reinforcement_ring_pet::make_data(int32_t in_grade, int32_t in_lv) {
  // The grade must name a row and the level must be at least 1. The maximum level is left to
  // reinforcement().
  if (in_grade < 0 || in_grade >= static_cast<int32_t>(RING_PET_PRICES.size()) || in_lv < 1) return std::nullopt;
  const ring_pet_price& row = RING_PET_PRICES[static_cast<size_t>(in_grade)];
  reinforcement_ring_pet_data out;
  out.pay_type = reinforcement_enum::COST_TYPE;
  out.cost = at(row.cost_base, row.cost_step, in_lv);
  out.need_ring_pet_material = static_cast<int32_t>(at(row.material_base, row.material_step, in_lv));
  for (size_t i = 0; i < row.types.size(); ++i)
    (void)out.push_need_item(row.types[i], static_cast<int32_t>(at(row.lines[i].first, row.lines[i].second, in_lv)));
  return out;
}

int32_t util_reinforcement_ring_pet::is_enable_using_data(
    const std::optional<reinforcement_ring_pet_data>& in_price) const {
  // The test switch comes before the price test, so it answers OK even without a price.
  if (conf::is_test()) return reinforcement_enum::RESULT_OK;
  if (!in_price) return reinforcement_enum::RESULT_FAIL_UNKNOWN;
  // The ring pet material is tested here because check_price knows only ingredients and cost. When
  // several things are short, the material is reported first, then ingredients, then cost.
  if (is_material_short(*in_price)) return reinforcement_enum::RESULT_FAIL_RING_PET_MATERIAL_SHORTAGE;
  return util_reinforcement::check_price(*in_price);
}

bool util_reinforcement_ring_pet::reinforcement(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  const int32_t lv = item->reinforcement_lv() + 1;
  // The screens stop at the maximum; the forge holds the same line for every caller.
  if (lv > reinforcement_enum::MAX_LV) return false;
  // The price is needed even under the test switch: that switch skips the payment, not the refusal
  // of a grade without a price.
  const auto price = make_data(item->grade(), lv);
  if (!price) return false;

  // The price, the material, the ingredients and the ring pet's level are stored in one
  // transaction.
  common_lib::save_data::save_transaction transaction;
  if (!conf::is_test()) {
    // This must come before pay_cost, which takes the cost without looking at the material. Once
    // both have passed, material and ingredients are used up.
    if (is_material_short(*price)) {
      (void)services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON, "RING_PET_MATERIAL_NOT_ENOUGH",
                                          "", nullptr);
      return false;
    }
    if (!util_reinforcement::pay_cost(*price)) return false;
    if (price->need_ring_pet_material >= 1) (void)materials().use_item(MATERIAL_INDEX, price->need_ring_pet_material);
    for (const auto& line : price->need_items)
      (void)services::ingredients().use_item(static_cast<int32_t>(line.type), static_cast<int32_t>(line.count), true);
  }

  item->set_reinforcement_lv(lv);
  (void)inventory().save();
  // The notice and the item refresh follow the new level and the save, so they tell of a step
  // already stored in the inventory.
  util_reinforcement::notice_step(item->name(), lv);
  auto& facade = ring_pet::ring_pet_manager::getInstance();
  facade.dispatch_refresh_item(in_inventory_index);
  // A worn ring pet's stats and its activation at +5 count from this step on, not from
  // the next stage.
  if (facade.is_equipped(in_inventory_index, -1, true)) ring_pet::util::util_equip::rebuild();
  return true;
}

// The draw splits into bands of 25%, 50%, 15% and 10%: one, two or three of the grade's own type,
// or one of the next type up. Grade 1 with 0.8 gives {1, 3}; grade 0 with 0.95 gives {1, 1}. A
// draw exactly on a limit falls into the higher band, so 0.25 gives a count of 2.
std::optional<std::pair<int32_t, int32_t>> util_disassemble_ring_pet::yield(int32_t in_grade, double in_r) {
  if (in_grade != 0 && in_grade != 1) return std::nullopt;
  const int32_t low = in_grade == 0 ? 0 : 1;
  if (in_r < 0.25) return std::pair{low, 1};
  if (in_r < 0.75) return std::pair{low, 2};
  if (in_r < 0.9) return std::pair{low, 3};
  return std::pair{low + 1, 1};
}

std::optional<disassemble_result_data> util_disassemble_ring_pet::disassemble(int32_t in_inventory_index) const {
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  // Everything the list would skip is refused here, before it leaves its wearers.
  if (!item || item->is_lock() || !has_grade(item.get())) return std::nullopt;
  (void)ring_pet::ring_pet_manager::getInstance().unequip_all(in_inventory_index, true);
  return disassemble_using_vec({item});
}

std::optional<disassemble_result_data> util_disassemble_ring_pet::disassemble_using_vec(
    const ring_pet_list& in_items) const {
  if (in_items.empty()) return std::nullopt;
  // The removed ring pets, their wearers and the yield are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto& facade = ring_pet::ring_pet_manager::getInstance();
  disassemble_result_data result;
  for (const auto& item : in_items) {
    // Repeated for every entry because callers can pass a list directly, without the checks in
    // disassemble().
    if (!is_held(item.get()) || item->is_lock() || !has_grade(item.get())) continue;
    // Each ring pet gets its own draw, so two of the same grade can yield different amounts.
    const auto got = yield(item->grade(), platform::random());
    if (!got) continue;
    add_ring_pet_yield(result, got->first, got->second);
    // Off every pet before the index is freed: the next ring pet takes the lowest free
    // index and would otherwise be worn unseen.
    (void)facade.unequip_all(item->inventory_index(), true);
    (void)inventory().remove_item(item->inventory_index(), false);
  }
  auto& ingredients = services::ingredients();
  // The totals are handed over per type after the loop, and the ingredients are then saved once
  // for the whole list.
  for (const auto& [type, count] : result.item_vec()) (void)ingredients.take_item(type, count, false);
  (void)ingredients.save();
  (void)inventory().save();
  facade.dispatch_refresh();
  (void)blacksmith_manager::getInstance().dispatch_disassemble_complete();
  // A list whose entries were all skipped still returns a result, not none, and the completion
  // event is still sent.
  return result;
}

double util_sell_ring_pet::get_price(int32_t in_grade) {
  // Grade 0 of equipment has factor 1, so this is the plain stage income. An income of 100 makes
  // 500 for grade 0, 1500 for grade 1 and 100 for any other grade.
  const double g = util_sell::get_price(0);
  if (in_grade == 0) return g * 5;
  if (in_grade == 1) return g * 15;
  return g;
}

std::string util_sell_ring_pet::coloured_name(const ring_pet::info::ring_pet_info& in_item) {
  std::string name = in_item.name();
  if (in_item.reinforcement_lv() >= 1) name += " +" + std::to_string(in_item.reinforcement_lv());
  return std::string("<font color='#") +
         ring_pet::ring_pet_manager::getInstance().get_grade_color_str(in_item.grade()) + "'>" + name + "</font>";
}

std::optional<sell_result_data> util_sell_ring_pet::sell(int32_t in_inventory_index) const {
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  // Unlike disassembly, a sale does not demand grade 0 or 1, because get_price has an answer for
  // every grade.
  if (!item || item->is_lock() || !item->data()) return std::nullopt;
  (void)ring_pet::ring_pet_manager::getInstance().unequip_all(in_inventory_index, true);
  return util_sell::notice_gold(sell_using_vec({item}));
}

std::optional<sell_result_data> util_sell_ring_pet::sell_using_vec(const ring_pet_list& in_items) const {
  if (in_items.empty()) return std::nullopt;
  // The removed ring pets, their wearers and the gold are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto& facade = ring_pet::ring_pet_manager::getInstance();
  sell_result_data result;
  for (const auto& item : in_items) {
    if (!is_held(item.get()) || item->is_lock() || !item->data()) continue;
    // The gold is only summed here; the user is credited once, after the last removal.
    result.gold += get_price(item->grade());
    // Off every pet before the index is freed, as for disassembly: a later ring pet must
    // not inherit a sold one's slot, nor a sold one keep its buff.
    (void)facade.unequip_all(item->inventory_index(), true);
    (void)inventory().remove_item(item->inventory_index(), false);
  }
  (void)::vesk::logic::user::user_data::getInstance().gold_add(result.gold, "ring_pet sell", true);
  (void)inventory().save();
  facade.dispatch_refresh();
  return result;
}

bool util_sell_ring_pet::show_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
  // Without a callback the popup could not lead to anything, so it is not opened.
  if (in_inventory_index < 0 || !in_callback) return false;
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  return util_sell::show_confirm(coloured_name(*item), get_price(item->grade()), std::move(in_callback));
}

}  // namespace vesk::contents::equipment::logic::blacksmith

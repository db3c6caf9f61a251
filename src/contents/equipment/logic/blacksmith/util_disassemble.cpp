/*
 * Breaks owned equipment down into ingredients and credits them in one go. The single-item call
 * vets its item and passes a one-entry list to the list call, which does all the work. There each
 * item draws its yield, adds it to a running result, comes off its wearers and leaves the
 * inventory. The ingredients, mission counts, closing saves and notifications follow the loop, so
 * they run once per call however long the list is.
 */
#include "contents/equipment/logic/blacksmith/util_disassemble.h"

#include <array>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/blacksmith/util_sell.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/popup_service.h"
#include "platform/core/clock.h"

namespace vesk::contents::equipment::logic::blacksmith {

namespace {

namespace services = ::vesk::logic::services;

constexpr int32_t MISSION_DISASSEMBLE = 29;
constexpr int32_t MISSION_DISASSEMBLE_A = 30;
constexpr int32_t GRADE_A = 3;
constexpr int32_t TYPE_D = 0;
constexpr int32_t TYPE_C = 1;
constexpr int32_t TYPE_B = 2;

// A grade's yield: the first bound above the draw picks its count of the low type; a
// draw above every bound gives the last column.
struct yield_row {
  int32_t low_type;
  std::array<double, 3> bounds;  // 0 ends the list
  int32_t last_type;
  int32_t last_count;
};

// A row's position is the item's grade, and its bounds must rise because the first match wins. Row
// 0 gives 1, 2 or 3 of type 0 with chances of 50, 30 and 20 percent. Row 1 gives 1, 2 or 3 of type
// 0 at 25, 50 and 15 percent, and a single type 1 for the remaining 10.
const std::array<yield_row, 5> ROWS = {{
    {TYPE_D, {0.5, 0.8, 0}, TYPE_D, 3},
    {TYPE_D, {0.25, 0.75, 0.9}, TYPE_C, 1},
    {TYPE_C, {0.25, 0.75, 0.9}, TYPE_B, 1},
    {TYPE_B, {0.5, 0.8, 0}, TYPE_B, 3},
    {TYPE_B, {0.5, 0.8, 0}, TYPE_B, 3},
}};

// Any type other than 1, 2 or 3 is counted as the lowest one, so a new type needs its own case or
// it would silently add to count_type_d.
void add(disassemble_result_data& in_out, int32_t in_type, int32_t in_count) {
  switch (in_type) {
    case 3:
      in_out.count_type_a += in_count;
      break;
    case 2:
      in_out.count_type_b += in_count;
      break;
    case 1:
      in_out.count_type_c += in_count;
      break;
    default:
      in_out.count_type_d += in_count;
      break;
  }
}

}  // namespace

std::optional<std::pair<int32_t, int32_t>> util_disassemble::yield(int32_t in_grade, double in_r) {
  if (in_grade < 0 || in_grade >= static_cast<int32_t>(ROWS.size())) return std::nullopt;
  const yield_row& row = ROWS[static_cast<size_t>(in_grade)];
  // The column number plus one is the count. For grade 1 a draw of 0.8 fails 0.25 and 0.75, passes
  // 0.9 at i = 2 and gives 3 of type 0; 0.95 passes none and gives 1 of type 1. The comparison is
  // strict, so a draw equal to a bound moves on to the next column.
  for (size_t i = 0; i < row.bounds.size() && row.bounds[i] > 0; ++i) {
    if (in_r < row.bounds[i]) return std::pair{row.low_type, static_cast<int32_t>(i) + 1};
  }
  return std::pair{row.last_type, row.last_count};
}

bool util_disassemble::is_enable(const info::equipment_info* in_item) {
  // The order matters: the pointer and data() are tested before is_unique() is read through them.
  // The upper grade limit comes from the size of ROWS, the same limit yield uses.
  return in_item && !in_item->is_lock() && in_item->data() && in_item->base_data() && !in_item->data()->is_unique() &&
         in_item->grade() >= 0 && in_item->grade() < static_cast<int32_t>(ROWS.size());
}

std::optional<disassemble_result_data> util_disassemble::disassemble(int32_t in_inventory_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  // Everything the list would skip is refused here, before the item leaves its wearers.
  if (!is_enable(item.get())) return std::nullopt;
  return disassemble_using_vec({item});
}

std::optional<disassemble_result_data> util_disassemble::disassemble_using_vec(const item_list& in_items) const {
  if (in_items.empty()) return std::nullopt;
  auto& facade = equipment_manager::getInstance();
  auto& inventory = info::equipment_info_manager::getInstance();
  disassemble_result_data result;
  int32_t broken = 0;
  int32_t broken_a = 0;
  for (const auto& item : in_items) {
    // Only what the inventory still holds: an item listed twice, or one already gone,
    // yields nothing a second time.
    if (!is_enable(item.get()) || !inventory.is_exist_equipment_using_info(item.get())) continue;
    const auto got = yield(item->grade(), platform::random());
    if (!got) continue;
    add(result, got->first, got->second);
    ++broken;
    // An item of this grade counts in both totals: three items with one of grade 3 give broken 3
    // and broken_a 1.
    if (item->grade() == GRADE_A) ++broken_a;
    // Off every loadout (the PvP one included) and pet before the index is freed: the
    // next new item takes the lowest free index and would otherwise be worn unseen.
    (void)facade.unequip_all(item->type(), item->inventory_index(), true);
    (void)inventory.remove_item(item->inventory_index(), false);
  }

  auto& ingredients = services::ingredients();
  // The summed counts become type and count lines only now, so each ingredient type is credited
  // from its total rather than item by item.
  const auto lines = result.item_vec();
  for (const auto& [type, count] : lines) (void)ingredients.take_item(type, count, false);

  auto& missions = services::missions();
  (void)missions.add_value(MISSION_DISASSEMBLE, broken, false, broken_a < 1);
  (void)missions.add_value(MISSION_DISASSEMBLE_A, broken_a, false, true);
  missions.save();

  (void)ingredients.save();
  (void)inventory.save_to_client(-1);
  // Sent after the removals and saves, so whoever redraws on it reads the inventory as it now
  // stands.
  facade.dispatch_refresh();
  (void)blacksmith_manager::getInstance().dispatch_disassemble_complete();
  // A list whose items were all skipped also ends here, after the saves and the event, so a
  // returned result does not prove that anything was broken down.
  return result;
}

bool util_disassemble::show_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
  // An empty std::function tests as false; without a callback the confirmation would have nothing
  // to run.
  if (in_inventory_index < 0 || !in_callback) return false;
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  auto& texts = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string message = ::vesk::logic::lang::lang_manager::fill(texts.get_text_using_str("DISASSEMBLE_CONFIRM"),
                                                                      {util_sell::coloured_name(*item)});
  return services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "", message,
                                       std::move(in_callback));
}

}  // namespace vesk::contents::equipment::logic::blacksmith

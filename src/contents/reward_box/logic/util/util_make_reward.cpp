/*
 * Rolls the contents of one box per call into a list the caller shares across a batch. A first
 * draw picks the kind of reward, further draws pick its grade, piece or amount, and equipment that
 * cannot be given turns into gold. Gold and star stones are added to an entry of their type
 * already in the list, while equipment and cards are appended one by one. The taken slots and the
 * unique pieces drawn are kept in reward_box_manager between calls, so a batch's rolls depend on
 * the ones before.
 */
#include "contents/reward_box/logic/util/util_make_reward.h"

#include <cmath>

#include "contents/equipment/api/equipment_grades.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/core/clock.h"

namespace vesk::contents::reward_box::logic::util {

namespace {
using ::vesk::obj::reward::logic::reward_data;
constexpr int32_t TYPE_STAR_STONE = 1;
constexpr int32_t TYPE_GOLD = 2;
constexpr int32_t TYPE_EQUIPMENT = 5;
constexpr int32_t TYPE_EQUIPMENT_CARD = 12;
constexpr int32_t TUTORIAL_EQUIPMENT_INDEX = 1;
constexpr int32_t MAX_PICK_TRY = 100;
}  // namespace

util_make_reward::util_make_reward() : roll_([] { return ::vesk::platform::random(); }) {}

void util_make_reward::set_roll(std::function<double()> in_roll) {
  // An empty function puts the default source back, so roll_ is not left empty and calling it
  // cannot throw std::bad_function_call.
  roll_ = in_roll ? std::move(in_roll) : std::function<double()>([] { return ::vesk::platform::random(); });
}

int32_t util_make_reward::kind_of(int32_t in_grade, double in_u) {
  // The thresholds are cumulative. Over an even draw, grade D gives 47% equipment, 45% gold, 3%
  // cards and 5% star stones: u = 0.93 passes 0.92 but not 0.95, so it is a card.
  if (in_grade == reward_box_enum::GRADE_D) return in_u < 0.47 ? 0 : in_u < 0.92 ? 1 : in_u < 0.95 ? 2 : 3;
  if (in_grade == reward_box_enum::GRADE_C) return in_u < 0.40 ? 0 : in_u < 0.90 ? 1 : in_u < 0.95 ? 2 : 3;
  return -1;
}

int32_t util_make_reward::equipment_grade_of(int32_t in_grade, double in_u) {
  // Cumulative again: for a grade C box u = 0.15 gives item grade 3, for a grade D box it gives 1.
  if (in_grade == reward_box_enum::GRADE_C) return in_u < 0.1 ? 4 : in_u < 0.2 ? 3 : 2;
  return in_u < 0.1 ? 2 : in_u < 0.4 ? 1 : 0;
}

int32_t util_make_reward::card_type_of(double in_u) { return in_u < 0.3 ? 3 : in_u < 0.6 ? 4 : 5; }

bool util_make_reward::make(int32_t in_grade, reward_list* out_vec) {
  if (!out_vec || (in_grade != reward_box_enum::GRADE_D && in_grade != reward_box_enum::GRADE_C)) return false;
  if (::vesk::logic::services::tutorial().is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) {
    // The tutorial's fixed piece uses no draw and does not go through the slot count.
    out_vec->push_back(std::make_shared<reward_data>(TYPE_EQUIPMENT, TUTORIAL_EQUIPMENT_INDEX, 1));
    return true;
  }
  switch (kind_of(in_grade, roll_())) {
    case 0:
      // A failed make_equipment has added nothing to the list, so the gold replaces the piece and
      // does not come on top of it.
      if (!make_equipment(in_grade, out_vec)) make_gold(in_grade, out_vec);
      break;
    case 1:
      make_gold(in_grade, out_vec);
      break;
    case 2:
      make_card(out_vec);
      break;
    default:
      make_star_stone(in_grade, out_vec);
      break;
  }
  return true;
}

bool util_make_reward::make_equipment(int32_t in_grade, reward_list* out_vec) {
  auto& manager = reward_box_manager::getInstance();
  // Without a free equipment slot the box gives gold instead.
  if (!manager.add_equipment_inventory_count()) return false;
  const int32_t item_grade = equipment_grade_of(in_grade, roll_());
  auto& inventory = ::vesk::contents::equipment::api::inventory_grants();
  const auto rows = ::vesk::contents::equipment::api::grades().get_data_vec_using_grade(item_grade);
  const auto n = static_cast<int32_t>(rows.size());
  // Rows that may not be given are drawn again, and the try limit ends the loop even when no row
  // qualifies. With no rows the loop is skipped.
  for (int32_t i = 0; n > 0 && i < MAX_PICK_TRY; ++i) {
    // Guards against a draw of exactly 1: with 8 rows, 0.5 gives row 4, while 1.0 would give 8 and
    // is cut to 7.
    const int32_t pos = std::min(n - 1, static_cast<int32_t>(std::floor(roll_() * n)));
    const auto& row = rows[static_cast<std::size_t>(pos)];
    if (!row.pick_enable) continue;
    // A unique piece already held, or already drawn by an earlier box of this batch,
    // would be refused by the inventory.
    if (row.is_unique && (inventory.has_item_of_equipment(row.index) || manager.is_unique_drawn(row.index))) continue;
    // Marked at the roll because the grant comes later: until then the inventory does not know of
    // the piece.
    if (row.is_unique) manager.mark_unique_drawn(row.index);
    out_vec->push_back(std::make_shared<reward_data>(TYPE_EQUIPMENT, row.index, 1));
    return true;
  }
  // Nothing could be picked: the slot goes back and the box gives gold, never nothing.
  manager.sub_equipment_inventory_count();
  return false;
}

void util_make_reward::make_gold(int32_t in_grade, reward_list* out_vec) {
  const double lo = in_grade == reward_box_enum::GRADE_C ? 10 : 4;
  const double hi = in_grade == reward_box_enum::GRADE_C ? 15 : 6;
  const double m = lo + roll_() * (hi - lo);
  auto& dungeons = ::vesk::logic::services::dungeons();
  const int32_t stage = dungeons.get_current_stage(dungeons.get_normal_dungeon_index());
  const double earn = ::vesk::logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(stage);
  // For a grade D box a draw of 0.5 gives m = 5, so a stage earning of 120 pays 600 gold. A
  // negative earning counts as 0.
  merge(TYPE_GOLD, std::floor(std::max(0.0, earn) * m), out_vec);
}

void util_make_reward::make_star_stone(int32_t in_grade, reward_list* out_vec) {
  const double lo = in_grade == reward_box_enum::GRADE_C ? 25 : 5;
  const double hi = in_grade == reward_box_enum::GRADE_C ? 50 : 15;
  // Rounded down: a grade C box with a draw of 0.5 gives 25 + 12.5 = 37.5, so 37 stones.
  merge(TYPE_STAR_STONE, std::floor(lo + roll_() * (hi - lo)), out_vec);
}

void util_make_reward::make_card(reward_list* out_vec) {
  out_vec->push_back(std::make_shared<reward_data>(TYPE_EQUIPMENT_CARD, card_type_of(roll_()), 1));
}

void util_make_reward::merge(int32_t in_type, double in_value, reward_list* out_vec) {
  // Three gold boxes worth 100, 250 and 50 leave one entry of 400. Index 0 is part of the match
  // because new entries are made with it below.
  for (auto& entry : *out_vec)
    if (entry && entry->type() == in_type && entry->index() == 0) {
      entry->set_value(entry->value() + in_value);
      return;
    }
  out_vec->push_back(std::make_shared<reward_data>(in_type, 0, in_value));
}

}  // namespace vesk::contents::reward_box::logic::util

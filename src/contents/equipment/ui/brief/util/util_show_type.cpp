/*
 * Fills the list that a browsing popup steps through, from the local equipment table. Either a
 * pick kind is turned into a grade range, with the ring sniper kind as a special case, or given
 * indexes are resolved one by one. take_record must run before the refresh without arguments,
 * which uses the kept type and kind.
 */
#include "contents/equipment/ui/brief/util/util_show_type.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/ui/brief/brief_util.h"

namespace vesk::contents::equipment::ui::brief::util {

using logic::equipment_enum;

namespace {

// The lowest grade a pick kind browses; -1 for a kind without a grade range.
int32_t min_grade_of(int32_t in_show_type) {
  // Only the lower bound varies, as refresh always ends the range at GRADE_SET: GRADE_TYPE_B
  // browses GRADE_B to GRADE_SET.
  switch (in_show_type) {
    case equipment_enum::GRADE_TYPE_PREMIUM:
      return equipment_enum::GRADE_C;
    case equipment_enum::GRADE_TYPE_B:
      return equipment_enum::GRADE_B;
    case equipment_enum::GRADE_TYPE_A:
      return equipment_enum::GRADE_A;
    case equipment_enum::GRADE_TYPE_CHOICE:
      return equipment_enum::GRADE_D;
    default:
      return -1;
  }
}

}  // namespace

void util_show_type::take_record(const nlohmann::json& in_record) {
  equipment_type_ = brief_util::int_of(in_record, "equipment_type");
  show_type_ = brief_util::int_of(in_record, "grade_type");
}

bool util_show_type::refresh(int32_t in_equipment_type, int32_t in_show_type) {
  auto& table = logic::data::local_data::getInstance();
  // Handled before the grade lookup, which would give -1 for this kind; the equipment type plays
  // no part here.
  if (in_show_type == static_cast<int32_t>(equipment_enum::GRADE_TYPE_RING_SNIPER)) {
    list_ = table.get_ring_sniper_vec();
    return true;
  }
  const int32_t min_grade = min_grade_of(in_show_type);
  if (min_grade < 0) return false;
  list_ = table.get_pic_enable_data_vec_using_type_and_grade_minmax(in_equipment_type, min_grade,
                                                                    equipment_enum::GRADE_SET);
  return true;
}

bool util_show_type::refresh_using_equipment_index_vec(const std::vector<int32_t>* in_indexes) {
  if (!in_indexes || in_indexes->empty()) return false;
  record_vec out;
  auto& table = logic::data::local_data::getInstance();
  // Duplicates stay: {7, 7, 99} without a record for 99 gives two entries of 7. If no index has a
  // record, the list is empty but the result is still true.
  for (int32_t index : *in_indexes)
    if (auto record = table.get_data(index)) out.push_back(std::move(record));
  list_ = std::move(out);
  return true;
}

void util_show_type::clear() {
  list_.reset();
  equipment_type_ = show_type_ = -1;
}

}  // namespace vesk::contents::equipment::ui::brief::util

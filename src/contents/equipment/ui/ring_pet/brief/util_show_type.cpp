/*
 * Builds the list that the arrow popup browses: take_record keeps the pool, refresh makes the list
 * for it, and clear resets both.
 */
#include "contents/equipment/ui/ring_pet/brief/util_show_type.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

using logic::ring_pet::ring_pet_enum;

void util_show_type::take_record(const nlohmann::json& in_record) {
  composition_type_ = ui::brief::brief_util::int_of(in_record, "composition_type");
}

bool util_show_type::refresh() {
  auto& facade = logic::ring_pet::ring_pet_manager::getInstance();
  // A negative pool takes the unique grade of the whole table; otherwise the manager picks the
  // unique ones of that pool.
  auto found =
      composition_type_ < 0
          ? logic::ring_pet::data::local_data::getInstance().get_data_vec_using_grade(ring_pet_enum::GRADE_UNIQUE)
          : facade.get_pick_enable_vec(composition_type_, ring_pet_enum::GRADE_UNIQUE);
  if (!found) {
    list_.reset();
    return false;
  }
  // Record 0 goes in front, so a pool with unique records A and B gives 0, A, B, and A sits at
  // position 2.
  found->insert(found->begin(), facade.get_data(0));
  list_ = std::move(found);
  return true;
}

void util_show_type::clear() {
  list_.reset();
  composition_type_ = -1;
}

}  // namespace vesk::contents::equipment::ui::ring_pet::brief

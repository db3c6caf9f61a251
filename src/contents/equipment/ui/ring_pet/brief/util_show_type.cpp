#include "contents/equipment/ui/ring_pet/brief/util_show_type.h"

#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

namespace {
constexpr int32_t GRADE_UNIQUE = 1;
}

bool util_show_type::refresh(int32_t in_composition_type) {
  auto& facade = logic::ring_pet::ring_pet_manager::getInstance();
  auto found = in_composition_type < 0
                   ? logic::ring_pet::data::local_data::getInstance().get_data_vec_using_grade(GRADE_UNIQUE)
                   : facade.get_pick_enable_vec(in_composition_type, GRADE_UNIQUE);
  if (!found) {
    list_.reset();
    return false;
  }
  found->insert(found->begin(), facade.get_data(0));
  list_ = std::move(found);
  return true;
}

int32_t util_show_type::get_equipment_index(int32_t in_position) const {
  if (!list_ || in_position < 0 || in_position >= size()) return -1;
  const auto& entry = (*list_)[static_cast<size_t>(in_position)];
  return entry ? entry->index() : -1;
}

int32_t util_show_type::get_item_index(int32_t in_ring_pet_index) const {
  if (in_ring_pet_index < 0 || !list_) return -1;
  for (int32_t i = 0; i < size(); ++i)
    if ((*list_)[static_cast<size_t>(i)] && (*list_)[static_cast<size_t>(i)]->index() == in_ring_pet_index) return i;
  return -1;
}

}  // namespace vesk::contents::equipment::ui::ring_pet::brief

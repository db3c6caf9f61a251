/*
 * Joins a group of type boxes and a group of grade boxes into one selector and turns their ticks
 * into inventory items. Each box value is used directly as an inventory type or an item grade, so
 * the groups and the equipment data must keep the same numbering. The ticks are read afresh at
 * every request and no list is kept here.
 */
#include "contents/equipment/ui/select_disassemble/select/select_group.h"

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "contents/equipment/ui/select_disassemble/select/select_group_abstract.h"

namespace vesk::contents::equipment::ui::select_disassemble::select {

namespace {
constexpr float GRADE_Y = 90;
}  // namespace

std::shared_ptr<select_group> select_group::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto group = platform::make_node<select_group>();
  group->group_type_ = select_group_type::create(in_atlas);
  group->add_child(group->group_type_);
  group->group_grade_ = select_group_grade::create(in_atlas);
  group->group_grade_->set_y(GRADE_Y);
  group->add_child(group->group_grade_);
  return group;
}

void select_group::select_all() {
  if (group_type_) group_type_->select_all();
  if (group_grade_) group_grade_->select_all();
}

bool select_group::is_target(const logic::info::equipment_info& in_item) {
  // The null test has to come first, because the uniqueness test reads through data().
  if (!in_item.data() || in_item.is_lock() || in_item.data()->is_unique()) return false;
  const auto& eq = logic::equipment_manager::getInstance();
  // Loadouts 0 to 2 and every pet record; an item worn only in the PvP loadout is taken
  // (the bulk jobs take every item off all loadouts, PvP included, before it leaves).
  return !eq.is_equipped_using_info(&in_item, true, true, -1);
}

std::optional<select_group::item_vec> select_group::target_vec() const {
  if (!group_type_ || !group_grade_) return std::nullopt;
  const auto types = group_type_->select_index_vec();
  const auto grades = group_grade_->select_index_vec();
  // Both groups must have a tick, as an item is matched by type and grade together. A value that
  // holds an empty list therefore means that the ticks were complete but no item passed.
  if (!types || !grades || types->empty() || grades->empty()) return std::nullopt;
  auto& inventory = logic::info::equipment_info_manager::getInstance();
  item_vec out;
  for (int32_t type : *types) {
    const auto* bucket = inventory.get_item(type);
    if (!bucket) continue;
    // The bucket is walked once per ticked grade, which groups the result: types 0 and 2 with
    // grades 1 and 3 give 0/1, 0/3, 2/1, 2/3. An item has one grade, so it is not added twice as
    // long as the ticked values differ.
    for (int32_t grade : *grades) {
      for (int32_t index : bucket->index_vec()) {
        auto item = bucket->get_info_using_inventory_index(index);
        if (item && item->data() && item->grade() == grade && is_target(*item)) out.push_back(item);
      }
    }
  }
  return out;
}

void select_group::dispose() {
  if (is_disposed()) return;
  group_type_ = platform::dispose(group_type_);
  group_grade_ = platform::dispose(group_grade_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::select_disassemble::select

/*
 * Keeps one unit's companions, at most one per companion index, and passes the owner's cooldown
 * calls on to them. add_item turns an equipment index into a companion index, and
 * add_item_using_index finds the row and has the factory make the item. Each companion is both a
 * display child and an entry in items_, and points back to the list with a raw pointer, which must
 * be cut before the list goes away.
 */
#include "obj/equipment_sub/ui/equipment_sub_list.h"

#include <algorithm>

#include "contents/equipment/api/equipment_screens.h"
#include "logic/services/registry.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/data/local_data.h"
#include "obj/equipment_sub/ui/equipment_sub_factory.h"
#include "obj/equipment_sub/ui/equipment_sub_item.h"
#include "obj/unit/unit.h"

namespace vesk::obj::equipment_sub::ui {

std::shared_ptr<equipment_sub_list> equipment_sub_list::create(const std::shared_ptr<unit::unit>& in_owner) {
  return platform::make_node<equipment_sub_list>(in_owner);
}

std::shared_ptr<equipment_sub_list> equipment_sub_list::of(const unit::unit& in_unit) {
  return std::dynamic_pointer_cast<equipment_sub_list>(in_unit.equipment_sub_list());
}

equipment_sub_list::equipment_sub_list(const std::shared_ptr<unit::unit>& in_owner)
    : owner_(in_owner), factory_(std::make_unique<equipment_sub_factory>()) {
  set_touchable(false);
}

equipment_sub_list::~equipment_sub_list() {
  // A companion still held elsewhere can outlive the list; clearing its raw pointer makes its
  // use_skill return false instead of following a dead list.
  for (const auto& i : items_) i->forget_list();
}

bool equipment_sub_list::add_item(int in_equipment_index, double in_damage_add_ratio) {
  const int sub = ::vesk::contents::equipment::api::screens().get_equipment_sub_index(in_equipment_index);
  if (sub < 0) return false;
  return add_item_using_index(sub, in_damage_add_ratio);
}

bool equipment_sub_list::add_item_using_index(int in_index, double in_damage_add_ratio) {
  // The factory is gone after dispose, so a disposed list takes no new companions.
  if (in_index < 0 || !factory_) return false;
  auto data = logic::data::local_data::getInstance().get_data(in_index);
  if (!data) return false;
  // Two worn items can lead to the same companion. The first one stays, and the damage ratio given
  // with the second is not used.
  if (std::any_of(items_.begin(), items_.end(), [&](const auto& i) { return i->index() == in_index; })) return false;
  auto item = factory_->make(this, data, in_damage_add_ratio);
  if (!item) return false;
  add_child(item);
  items_.push_back(std::move(item));
  return true;
}

bool equipment_sub_list::update_cooltime(double in_elapsed) {
  // The result tells whether there are companions at all, not whether a cooldown ended.
  if (items_.empty()) return false;
  for (const auto& i : items_) i->update_cooltime(in_elapsed);
  return true;
}

bool equipment_sub_list::reset_cooltime() {
  if (items_.empty()) return false;
  for (const auto& i : items_) i->reset_cooltime();
  return true;
}

void equipment_sub_list::clear_items() {
  // The items are moved out first, so code reached while a companion is detached or disposed sees
  // an empty list and not one changing under the loop.
  auto items = std::move(items_);
  items_.clear();
  for (const auto& i : items) {
    i->remove_from_parent();
    i->dispose();
  }
}

bool equipment_sub_list::reset() {
  // Unlike dispose, this keeps the owner and the factory, so the list can be filled again.
  clear_items();
  return true;
}

void equipment_sub_list::dispose() {
  clear_items();
  factory_.reset();
  owner_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::equipment_sub::ui

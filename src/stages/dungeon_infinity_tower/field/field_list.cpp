#include "stages/dungeon_infinity_tower/field/field_list.h"

#include <algorithm>

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/field/field_abstract.h"
#include "stages/ingame_abstract/field/field_enum.h"

namespace vesk::stages::dungeon_infinity_tower::field {

using en = dungeon_infinity_tower_enum;
using ingame_abstract::field::field_abstract;

std::shared_ptr<field_list> field_list::create(const layer_ptr& in_high, const layer_ptr& in_normal) {
  auto list = platform::make_node<field_list>();
  list->high_layer_ = in_high;
  list->normal_layer_ = in_normal;
  return list;
}

field_list::~field_list() = default;

double field_list::slot_y(int in_slot) { return en::FIELD_START_Y - en::FLOOR_INTERVAL * in_slot; }

int field_list::type_of_floor(int in_floor) {
  namespace fe = ingame_abstract::field::field_enum;
  return static_cast<int>(in_floor % 2 == 0 ? fe::TYPE_INFINITY_TOWER_1 : fe::TYPE_INFINITY_TOWER_2);
}

field_list::layer_ptr field_list::layer_of(size_t in_slot) const {
  return in_slot < 2 ? normal_layer_.lock() : high_layer_.lock();
}

bool field_list::set_item(int in_slot, int in_type) {
  if (in_slot < 0 || in_type < 0 || is_disposed()) return false;
  const auto slot = static_cast<size_t>(in_slot);
  if (slot < items_.size()) return items_[slot]->set_bg(in_type);
  auto layer = layer_of(items_.size());
  if (!layer) return false;
  // Top-aligned: the strip's y is the top of its ground.
  auto strip = field_abstract::create(in_type, false);
  handles_.push_back(platform::listen(*strip, field_abstract::EVENT_COMPLETE_LOAD,
                                      [this](const platform::common_event&) { on_item_loaded(); }));
  layer->add_child(strip);
  items_.push_back(strip);
  return false;
}

bool field_list::reset() {
  if (items_.empty()) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->set_x(0);
    items_[i]->set_y(static_cast<float>(slot_y(static_cast<int>(i))));
  }
  return true;
}

bool field_list::move_y(double in_distance) {
  if (items_.empty()) return false;
  for (const auto& strip : items_) strip->set_y(static_cast<float>(strip->y() + in_distance));
  return true;
}

bool field_list::set_next_floor() {
  if (items_.empty()) return false;
  std::rotate(items_.begin(), items_.begin() + 1, items_.end());
  for (size_t i = 0; i < items_.size(); ++i) {
    auto layer = layer_of(i);
    if (!layer || items_[i]->parent() == layer.get()) continue;
    // A moved strip goes on top of its new layer.
    layer->add_child(items_[i]);
  }
  return true;
}

bool field_list::is_loaded() const {
  return !items_.empty() && std::all_of(items_.begin(), items_.end(), [](const auto& s) { return s->is_loaded(); });
}

void field_list::on_item_loaded() {
  if (!is_loaded()) return;
  reset();
  dispatch_event_with(EVENT_COMPLETE_LOAD);
}

void field_list::dispose() {
  if (is_disposed()) return;
  handles_.clear();
  for (auto& strip : items_) {
    strip->remove_from_parent(false);
    strip->dispose();
  }
  items_.clear();
  high_layer_.reset();
  normal_layer_.reset();
  field_list_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::field

#include "stages/dungeon_infinity_tower/field/field_list.h"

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

field_list::field_list() : strips_(en::FIELD_START_Y, [this] { dispatch_event_with(EVENT_COMPLETE_LOAD); }) {}

field_list::~field_list() = default;

double field_list::slot_y(int in_slot) { return util::floor_strips::slot_y(en::FIELD_START_Y, in_slot); }

int field_list::type_of_floor(int in_floor) {
  namespace fe = ingame_abstract::field::field_enum;
  return static_cast<int>(in_floor % 2 == 0 ? fe::TYPE_INFINITY_TOWER_1 : fe::TYPE_INFINITY_TOWER_2);
}

field_list::layer_ptr field_list::layer_of(size_t in_slot) const {
  return in_slot < 2 ? normal_layer_.lock() : high_layer_.lock();
}

bool field_list::set_item(int in_slot, int in_type) {
  if (is_disposed()) return false;
  // Top-aligned: the strip's y is the top of its ground.
  return strips_.set_item(in_slot, in_type, layer_of(strips_.items().size()).get(),
                          [](int in_strip_type) { return field_abstract::create(in_strip_type, false); });
}

bool field_list::reset() { return strips_.reset(); }

bool field_list::move_y(double in_distance) { return strips_.move_y(in_distance); }

bool field_list::set_next_floor() {
  if (!strips_.rotate()) return false;
  const auto& items = strips_.items();
  for (size_t i = 0; i < items.size(); ++i) {
    auto layer = layer_of(i);
    if (!layer || items[i]->parent() == layer.get()) continue;
    // A moved strip goes on top of its new layer.
    layer->add_child(items[i]);
  }
  return true;
}

bool field_list::is_loaded() const { return strips_.is_loaded(); }

void field_list::dispose() {
  if (is_disposed()) return;
  strips_.clear();
  high_layer_.reset();
  normal_layer_.reset();
  field_list_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::field

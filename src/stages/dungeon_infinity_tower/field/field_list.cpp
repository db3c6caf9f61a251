/*
 * Supplies the shared strip list with what is particular to the floor fields: how a strip is made
 * and which layer a slot belongs to. The base rotation runs first, and then set_next_floor moves
 * the strips whose new slot belongs to the other layer.
 */
#include "stages/dungeon_infinity_tower/field/field_list.h"

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/field/field_abstract.h"
#include "stages/ingame_abstract/field/field_enum.h"

namespace vesk::stages::dungeon_infinity_tower::field {

using en = dungeon_infinity_tower_enum;

// Both layers are kept as weak pointers, so this list does not keep them alive.
std::shared_ptr<field_list> field_list::create(const layer_ptr& in_high, const layer_ptr& in_normal) {
  auto list = platform::make_node<field_list>();
  list->high_layer_ = in_high;
  list->normal_layer_ = in_normal;
  return list;
}

field_list::field_list() : floor_strip_list(en::FIELD_START_Y) {}

field_list::~field_list() = default;

double field_list::slot_y(int in_slot) { return util::floor_strips::slot_y(en::FIELD_START_Y, in_slot); }

// Neighbouring floors differ: floor 6 gets TYPE_INFINITY_TOWER_1 and floor 7 gets
// TYPE_INFINITY_TOWER_2.
int field_list::type_of_floor(int in_floor) {
  namespace fe = ingame_abstract::field::field_enum;
  return static_cast<int>(in_floor % 2 == 0 ? fe::TYPE_INFINITY_TOWER_1 : fe::TYPE_INFINITY_TOWER_2);
}

// The result is null once the layer is gone; set_next_floor then leaves the strip under its
// present parent.
field_list::layer_ptr field_list::layer_of(size_t in_slot) {
  return in_slot < 2 ? normal_layer_.lock() : high_layer_.lock();
}

util::floor_strips::strip_ptr field_list::make_strip(int in_type) {
  return ingame_abstract::field::field_abstract::create(in_type, false);
}

bool field_list::set_next_floor() {
  if (!floor_strip_list::set_next_floor()) return false;
  const auto& strips = items();
  for (size_t i = 0; i < strips.size(); ++i) {
    auto layer = layer_of(i);
    if (!layer || strips[i]->parent() == layer.get()) continue;
    // A moved strip goes on top of its new layer.
    layer->add_child(strips[i]);
  }
  return true;
}

}  // namespace vesk::stages::dungeon_infinity_tower::field

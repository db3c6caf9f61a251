/*
 * Supplies the strips for the tower's stacked backgrounds: the base gets the y of the lowest slot
 * and calls back make_strip for a strip of a given type.
 */
#include "stages/dungeon_infinity_tower/bg/bg_list.h"

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::bg {

bg_list::bg_list() : floor_strip_list(dungeon_infinity_tower_enum::BG_START_Y) {}

bg_list::~bg_list() = default;

util::floor_strips::strip_ptr bg_list::make_strip(int in_type) {
  return ingame_abstract::bg::bg_abstract::create(in_type);
}

}  // namespace vesk::stages::dungeon_infinity_tower::bg

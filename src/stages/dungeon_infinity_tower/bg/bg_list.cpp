#include "stages/dungeon_infinity_tower/bg/bg_list.h"

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::bg {

using en = dungeon_infinity_tower_enum;

bg_list::bg_list() : strips_(en::BG_START_Y, [this] { dispatch_event_with(EVENT_COMPLETE_LOAD); }) {}

bg_list::~bg_list() = default;

bool bg_list::set_item(int in_slot, int in_type) {
  return !is_disposed() && strips_.set_item(in_slot, in_type, this, [](int in_strip_type) {
    return ingame_abstract::bg::bg_abstract::create(in_strip_type);
  });
}

bool bg_list::reset() { return strips_.reset(); }

bool bg_list::move_y(double in_distance) { return strips_.move_y(in_distance); }

bool bg_list::set_next_floor() { return strips_.rotate(); }

bool bg_list::is_loaded() const { return strips_.is_loaded(); }

void bg_list::dispose() {
  if (is_disposed()) return;
  strips_.clear();
  bg_list_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::bg

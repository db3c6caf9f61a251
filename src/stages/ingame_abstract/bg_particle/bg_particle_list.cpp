/*
 * Tracks the current weather type and the items made for it. refresh only sets the type and clears
 * the old items; new ones appear when check_make_item is called for each container, so the
 * containers have to be announced again after a change. Items are shared with their containers,
 * and clear_items takes them out of both.
 */
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"

#include "logic/game/save_data.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_enum.h"
#include "stages/ingame_abstract/bg_particle/type/fog.h"
#include "stages/ingame_abstract/bg_particle/type/rain.h"
#include "stages/ingame_abstract/bg_particle/type/smoke.h"

namespace vesk::stages::ingame_abstract::bg_particle {

bg_particle_list::bg_particle_list() = default;
// The containers also hold the items, so letting the vector go would leave the weather on screen.
bg_particle_list::~bg_particle_list() { clear_items(); }

bool bg_particle_list::refresh(unsigned in_type) {
  if (in_type >= bg_particle_enum::TYPE_END) return false;
  // The type starts at -1, so even a first refresh(0) counts as a change and answers true.
  if (current_type_ == static_cast<int>(in_type)) return false;
  current_type_ = static_cast<int>(in_type);
  clear_items();
  return true;
}

bool bg_particle_list::check_make_item(const container_ptr& in_container, bool in_is_front) {
  // Only blocks new items; those already made stay.
  if (!logic::game::save_data::getInstance().use_game_effect()) return false;
  if (!in_container) return false;
  for (const auto& item : items_)
    if (item && item->parent() == in_container.get()) return false;
  const bool ground_kind = current_type_ == static_cast<int>(bg_particle_enum::TYPE_SMOKE) ||
                           current_type_ == static_cast<int>(bg_particle_enum::TYPE_FOG);
  if (in_is_front && ground_kind) return false;
  std::shared_ptr<bg_particle_item> item;
  switch (current_type_) {
    case static_cast<int>(bg_particle_enum::TYPE_RAIN):
    case static_cast<int>(bg_particle_enum::TYPE_SNOW):
      item = type::rain::create();
      break;
    case static_cast<int>(bg_particle_enum::TYPE_SMOKE):
      item = type::smoke::create();
      break;
    case static_cast<int>(bg_particle_enum::TYPE_FOG):
      item = type::fog::create();
      break;
    default:
      // Reached for type 0 and for -1, before any refresh or after dispose.
      return false;
  }
  items_.push_back(item);
  in_container->add_child(item);
  return true;
}

void bg_particle_list::clear_items() {
  for (auto& item : items_) {
    if (!item) continue;
    item->remove_from_parent(false);
    item->dispose();
  }
  items_.clear();
}

void bg_particle_list::dispose() {
  clear_items();
  // With -1 the next refresh takes any valid type, including the one shown before.
  current_type_ = -1;
}

}  // namespace vesk::stages::ingame_abstract::bg_particle

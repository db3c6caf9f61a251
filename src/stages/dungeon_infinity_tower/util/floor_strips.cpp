/*
 * Keeps an ordered list of strips in which the position is the slot. Strips are appended while
 * loading, and each load event checks whether all are ready, then lays them out and calls the
 * owner. A climb shifts the strips with move_y and renumbers them with rotate, while reset puts
 * each at the exact height of its slot.
 */
#include "stages/dungeon_infinity_tower/util/floor_strips.h"

#include <algorithm>
#include <utility>

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::util {

using ingame_abstract::bg::bg_abstract;

floor_strips::floor_strips(double in_start_y, std::function<void()> in_on_all_loaded)
    : start_y_(in_start_y), on_all_loaded_(std::move(in_on_all_loaded)) {}

floor_strips::~floor_strips() = default;

double floor_strips::slot_y(double in_start_y, int in_slot) {
  return in_start_y - dungeon_infinity_tower_enum::FLOOR_INTERVAL * in_slot;
}

bool floor_strips::set_item(int in_slot, int in_type, platform::display_object_container* in_layer,
                            const maker& in_make) {
  if (in_slot < 0 || in_type < 0) return false;
  const auto slot = static_cast<size_t>(in_slot);
  if (slot < items_.size()) return items_[slot]->set_bg(in_type);
  if (!in_layer) return false;
  auto strip = in_make(in_type);
  // The listener is attached before the strip joins the layer and captures this object, which
  // therefore must stay at one address; copying is deleted.
  handles_.push_back(platform::listen(*strip, bg_abstract::EVENT_COMPLETE_LOAD,
                                      [this](const platform::common_event&) { on_item_loaded(); }));
  in_layer->add_child(strip);
  items_.push_back(strip);
  return false;
}

bool floor_strips::reset() {
  if (items_.empty()) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->set_x(0);
    items_[i]->set_y(static_cast<float>(slot_y(static_cast<int>(i))));
  }
  return true;
}

bool floor_strips::move_y(double in_distance) {
  if (items_.empty()) return false;
  for (const auto& strip : items_) strip->set_y(static_cast<float>(strip->y() + in_distance));
  return true;
}

bool floor_strips::rotate() {
  if (items_.empty()) return false;
  // Only the order changes, A B C D to B C D A; A keeps its old y until reset lifts it to the top
  // slot.
  std::rotate(items_.begin(), items_.begin() + 1, items_.end());
  return true;
}

bool floor_strips::is_loaded() const {
  // all_of is true for an empty list, so emptiness is tested separately.
  return !items_.empty() && std::all_of(items_.begin(), items_.end(), [](const auto& s) { return s->is_loaded(); });
}

void floor_strips::on_item_loaded() {
  // Counts the strips made so far, not SLOT_COUNT.
  if (!is_loaded()) return;
  reset();
  if (on_all_loaded_) on_all_loaded_();
}

void floor_strips::clear() {
  // Listener handles go first, before the strips they listen to are disposed.
  handles_.clear();
  for (auto& strip : items_) {
    strip->remove_from_parent(false);
    strip->dispose();
  }
  items_.clear();
}

}  // namespace vesk::stages::dungeon_infinity_tower::util

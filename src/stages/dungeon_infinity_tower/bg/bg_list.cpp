#include "stages/dungeon_infinity_tower/bg/bg_list.h"

#include <algorithm>

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::bg {

using en = dungeon_infinity_tower_enum;

bg_list::~bg_list() = default;

double bg_list::slot_y(int in_slot) { return en::BG_START_Y - en::FLOOR_INTERVAL * in_slot; }

bool bg_list::set_item(int in_slot, int in_type) {
  if (in_slot < 0 || in_type < 0 || is_disposed()) return false;
  const auto slot = static_cast<size_t>(in_slot);
  if (slot < items_.size()) return items_[slot]->set_bg(in_type);
  auto strip = ingame_abstract::bg::bg_abstract::create(in_type);
  handles_.push_back(platform::listen(*strip, ingame_abstract::bg::bg_abstract::EVENT_COMPLETE_LOAD,
                                      [this](const platform::common_event&) { on_item_loaded(); }));
  add_child(strip);
  items_.push_back(strip);
  return false;
}

bool bg_list::reset() {
  if (items_.empty()) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->set_x(0);
    items_[i]->set_y(static_cast<float>(slot_y(static_cast<int>(i))));
  }
  return true;
}

bool bg_list::move_y(double in_distance) {
  if (items_.empty()) return false;
  for (const auto& strip : items_) strip->set_y(static_cast<float>(strip->y() + in_distance));
  return true;
}

bool bg_list::set_next_floor() {
  if (items_.empty()) return false;
  std::rotate(items_.begin(), items_.begin() + 1, items_.end());
  return true;
}

bool bg_list::is_loaded() const {
  return !items_.empty() && std::all_of(items_.begin(), items_.end(), [](const auto& s) { return s->is_loaded(); });
}

void bg_list::on_item_loaded() {
  if (!is_loaded()) return;
  reset();
  dispatch_event_with(EVENT_COMPLETE_LOAD);
}

void bg_list::dispose() {
  if (is_disposed()) return;
  handles_.clear();
  for (auto& strip : items_) {
    strip->remove_from_parent(false);
    strip->dispose();
  }
  items_.clear();
  bg_list_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::bg

/*
 * Lays out party slots in a row and passes calls on to them by position. create fixes their number
 * and starts each one empty; refresh changes a single slot, while reset and reset_loading go
 * through them all. dispose empties items_, so a later refresh answers false for any slot number.
 */
#include "contents/ranking/ui/obj/party_list.h"

#include "contents/ranking/ui/obj/party_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::obj {

std::shared_ptr<party_list> party_list::create(const std::shared_ptr<platform::texture>& in_slot, int in_count) {
  auto out = platform::make_node<party_list>();
  for (int i = 0; i < in_count; ++i) {
    auto slot = party_item::create(in_slot);
    // Slots start 42 units apart, SIZE 40 plus GAP 2, so the third one (i = 2) stands at x 84.
    slot->set_x(static_cast<float>(i * (party_item::SIZE + GAP)));
    (void)slot->reset();
    out->add_child(slot);
    out->items_.push_back(slot);
  }
  out->set_touchable(false);
  return out;
}

bool party_list::refresh(int in_slot, int32_t in_pet_index, bool in_is_deck_visible) {
  if (in_slot < 0 || in_slot >= static_cast<int>(items_.size())) return false;
  return items_[in_slot]->set_info(in_pet_index, in_is_deck_visible);
}

bool party_list::reset() {
  for (auto& slot : items_) (void)slot->reset();
  return true;
}

bool party_list::reset_loading() {
  for (auto& slot : items_) (void)slot->reset_loading();
  return true;
}

void party_list::dispose() {
  if (is_disposed()) return;
  for (auto& slot : items_) slot = ::vesk::ui::util::gpu::util::clear_sprite(slot);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::ranking::ui::obj

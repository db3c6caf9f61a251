/*
 * Lays out a fixed row of pictures and carries the last tap from a picture to the window being
 * opened: the picture writes it with set_tapped(), and one of the take functions turns it into
 * that window's argument.
 */
#include "obj/pet/ui/deck/pic_list.h"

#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/deck/pic_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::pet::ui::deck {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<pic_list> pic_list::create(std::function<bool()> in_enable_click) {
  auto out = platform::make_node<pic_list>(std::move(in_enable_click));
  out->build();
  return out;
}

void pic_list::build() {
  for (int i = 0; i < COUNT; ++i) {
    items_[i] = pic_item::create(this);
    // The step is 80 + 12 = 92, so the pictures start at x 0, 92, 184 and 276.
    items_[i]->set_position(static_cast<float>(i * (pic_item::SIZE + GAP)), 0);
    add_child(items_[i]);
  }
}

bool pic_list::refresh(const std::vector<int32_t>& in_pet_index_vec, int32_t in_party_index) {
  for (auto& item : items_)
    if (item) item->reset();
  int slot = 0;
  // Negative entries use up no slot: {-1, 7, -1, 3} puts 7 in the first picture and 3 in the
  // second. Pets past the fourth are dropped.
  for (int32_t pet : in_pet_index_vec) {
    if (pet < 0) continue;
    if (slot >= COUNT) break;
    if (items_[slot]) (void)items_[slot]->set_info(pet, in_party_index);
    ++slot;
  }
  return true;
}

void pic_list::set_tapped(int32_t in_pet_index, int32_t in_party_index) {
  tapped_pet_ = in_pet_index;
  tapped_party_ = in_party_index;
}

std::any pic_list::take_card_arg() {
  if (tapped_pet_ < 0) return {};
  const auto out = logic::pet_manager::card_arg(tapped_pet_, -1, tapped_party_, 0);
  // Clearing the pet alone is enough, as both take functions test only that.
  tapped_pet_ = -1;
  return out;
}

std::any pic_list::take_brief_arg() {
  if (tapped_pet_ < 0) return {};
  const auto out = logic::pet_manager::card_brief_arg(tapped_pet_, 0);
  tapped_pet_ = -1;
  return out;
}

pic_item* pic_list::get_item(int in_index) const {
  return in_index >= 0 && in_index < COUNT ? items_[in_index].get() : nullptr;
}

void pic_list::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) {
    if (item) item->dispose();
    item = kit::clear_sprite(item);
  }
  enable_click_ = {};
  display_object_container::dispose();
}

}  // namespace vesk::obj::pet::ui::deck

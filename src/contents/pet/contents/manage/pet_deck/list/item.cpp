/*
 * Ties one list row to a deck by index: set_info stores the entry, and refresh asks the deck
 * service for that deck anew each time, so the row itself remembers only the two indices.
 */
#include "contents/pet/contents/manage/pet_deck/list/item.h"

#include "contents/pet/contents/manage/pet_deck/list/contents/contents_deck.h"
#include "logic/services/pet_deck_service.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_deck::list {

void item::init() {
  contents_ = contents::contents_deck::create(this, atlas_);
  layer_->add_child(contents_);
  // An entry given before the content existed was stored but not drawn, as refresh returns false
  // without content, so it is drawn now.
  if (info_.pet_deck_index >= 0) (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  const auto* info = std::any_cast<item_info>(&in_data);
  if (!info) return false;
  info_ = *info;
  return refresh();
}

bool item::refresh() {
  if (!contents_) return false;
  return contents_->refresh(::vesk::logic::services::pet_decks().get_deck(info_.pet_deck_index), info_.party_index);
}

double item::width() const { return contents::contents_deck::WIDTH; }
double item::height() const { return contents::contents_deck::HEIGHT; }

bool item::clear() {
  if (contents_) contents_->dispose();
  contents_ = ::vesk::ui::util::gpu::util::clear_sprite(contents_);
  return list_item::clear();
}

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list

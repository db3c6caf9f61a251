/*
 * Runs six slots as a two-state machine over one party. refresh puts the party's pet indexes into
 * the slots. In normal mode a tap stores the tapped pet and opens its card, which takes its
 * argument from tapped_card_arg. After set_mode_member_change has stored a waiting pet, the next
 * tap hands that pet to the party manager and returns the grid to normal mode.
 */
#include "contents/pet/contents/party/pet/party_pet.h"

#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party::pet {

namespace {
constexpr int TUTORIAL_PET_TAKE_1 = 4;
constexpr int TUTORIAL_PET_TAKE_2 = 5;
constexpr int TUTORIAL_REINFORCEMENT = 50;
constexpr int32_t SHOW_TYPE_PARTY = 3;
}  // namespace

std::shared_ptr<party_pet> party_pet::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<party_pet>();
  out->build(in_atlas);
  return out;
}

void party_pet::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto self = std::static_pointer_cast<party_pet>(shared_from_this());
  for (int i = 0; i < COUNT; ++i) {
    // The first argument counts from 0 and the last, the number drawn on an empty slot, from 1.
    items_[i] = party_pet_item::create(i, in_atlas, i + 1);
    add_child(items_[i]);
    // A filled slot's tap opens its pet's card.
    ::vesk::ui::popup::gpu::declare_join(*items_[i], FILLED_JOIN);
    // Slots fill row by row: slot 4 gets column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the
    // lower row.
    place(i, i % COLUMNS, i / COLUMNS);
    // The slot number is captured by value because the click event carries the pet index, which is
    // -1 for an empty slot and so cannot tell which slot was tapped.
    item_listeners_.push_back(
        platform::listen(*items_[i], party_pet_item::EVENT_CLICK,
                         platform::weak_call(self, [i](party_pet& in_self, const auto&) { in_self.on_click(i); })));
  }
}

// The column is fractional so that a row can be shifted by half a slot, as the dungeon grid does
// with its row of two. Rows are spaced 20 units wider than columns.
void party_pet::place(int in_slot, double in_column, int in_row) {
  items_[in_slot]->set_position(static_cast<float>(in_column * (party_pet_item::SIZE + GAP)),
                                static_cast<float>(in_row * (party_pet_item::SIZE + GAP + 20)));
}

bool party_pet::refresh(int32_t in_party_index) {
  party_index_ = in_party_index;
  const auto* slots =
      ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().get_party_data(in_party_index);
  if (!slots) return false;
  // Slots beyond the data are emptied, so nothing of the previous party remains: with four
  // entries, slots 4 and 5 get -1. Entries after the sixth are not shown.
  for (int i = 0; i < COUNT; ++i) (void)items_[i]->set_info(i < static_cast<int>(slots->size()) ? (*slots)[i] : -1);
  return true;
}

bool party_pet::set_mode_member_change(int32_t in_party_index, int32_t in_pet_index) {
  // A refused call leaves the mode and a pet already waiting as they were; an accepted one
  // replaces the waiting pet.
  if (in_party_index != party_index_ || in_pet_index < 0) return false;
  mode_ = MODE_MEMBER_CHANGE;
  change_dest_pet_index_ = in_pet_index;
  for (auto& item : items_) item->set_mode_member_change();
  return true;
}

bool party_pet::set_mode_normal() {
  mode_ = MODE_NORMAL;
  // The waiting pet is dropped together with the mode, so change_dest_pet_index_ is non-negative
  // only in member-change mode.
  change_dest_pet_index_ = -1;
  for (auto& item : items_) item->set_mode_normal();
  return true;
}

party_pet_item* party_pet::get_item(int in_index) const {
  return in_index >= 0 && in_index < COUNT ? items_[in_index].get() : nullptr;
}

// Gives the lowest-numbered slot that holds a pet, or null when the slots are all empty. The slot
// stays owned by items_.
party_pet_item* party_pet::get_enable_item() const {
  for (const auto& item : items_)
    if (item->pet_index() >= 0) return item.get();
  return nullptr;
}

void party_pet::on_click(int in_slot) {
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (mode_ == MODE_MEMBER_CHANGE) {
    // A placement changes the party's data; this handler does not redraw the slots, which takes a
    // refresh.
    const int32_t pet = change_dest_pet_index_;
    // The pet first leaves the expedition parties that have not started; one that is
    // out on an expedition stays where it is.
    if (pets.party_remove(-1, pet))
      (void)::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().party_set(party_index_, in_slot,
                                                                                                 pet);
    (void)set_mode_normal();
    (void)tutorial.next_step_if_playing(TUTORIAL_PET_TAKE_1, TUTORIAL_PET_TAKE_2);
    // The mode is normal again by now, so without this return the same tap would go on to open a
    // card or show the notice.
    return;
  }
  if (items_[in_slot]->pet_index() < 0) {
    // An empty slot says how it is filled.
    (void)::vesk::logic::services::popups().show_notice(
        ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PARTY_SLOT_EMPTY_TAP"));
    return;
  }
  // Stored before the window is opened, because the card's argument is made from it. It keeps its
  // value until another filled slot is tapped.
  tapped_pet_index_ = items_[in_slot]->pet_index();
  ::vesk::ui::popup::gpu::open_joined(*this, FILLED_JOIN);
  (void)tutorial.next_step_if_playing(TUTORIAL_REINFORCEMENT, -1);
}

std::any party_pet::tapped_card_arg() const {
  // Zero counts as a pet index; only a negative one means that no filled slot has been tapped.
  if (tapped_pet_index_ < 0) return {};
  return ::vesk::obj::pet::logic::pet_manager::card_arg(
      tapped_pet_index_, ::vesk::logic::services::stages().current_stage_id(), party_index_, SHOW_TYPE_PARTY);
}

void party_pet::dispose() {
  if (is_disposed()) return;
  // The listener handles are released before the slots they listen on.
  item_listeners_.clear();
  for (auto& item : items_) {
    if (item) item->dispose();
    item = ::vesk::ui::util::gpu::util::clear_sprite(item);
  }
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party::pet

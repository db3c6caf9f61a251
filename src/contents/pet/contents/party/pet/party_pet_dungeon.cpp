/*
 * Shows one dungeon's party in the inherited slots and sends placements to the dungeon service
 * instead of the party manager. Slots, mode, waiting pet and tapped pet are the base's, but the
 * party is tracked by dungeon_index_. Taps wired in the base's build arrive here because on_click
 * is virtual. refresh and set_mode_member_change merely hide the base's functions, so they must be
 * called through this type.
 */
#include "contents/pet/contents/party/pet/party_pet_dungeon.h"

#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party::pet {

std::shared_ptr<party_pet_dungeon> party_pet_dungeon::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<party_pet_dungeon>();
  out->build(in_atlas);
  return out;
}

void party_pet_dungeon::arrange(int in_count) {
  // Only a party of exactly five gets the two-row special layout; sizes such as 4 or 7 fall back
  // to the full grid of six.
  slot_count_ = in_count == 5 ? 5 : COUNT;
  if (slot_count_ == 5) {
    // Two slots centred over the three of the bottom row.
    for (int i = 0; i < 2; ++i) place(i, i + 0.5, 0);
    // Slots 2, 3 and 4 take columns 0, 1 and 2, under the upper pair at columns 0.5 and 1.5. The
    // sixth slot keeps its old position, being hidden below.
    for (int i = 2; i < 5; ++i) place(i, i - 2, 1);
  } else {
    for (int i = 0; i < COUNT; ++i) place(i, i % COLUMNS, i / COLUMNS);
  }
  ::vesk::ui::util::gpu::util::set_visible(items_[COUNT - 1].get(), slot_count_ == COUNT);
}

bool party_pet_dungeon::refresh(int32_t in_dungeon_index, const std::vector<int32_t>* in_party) {
  if (!in_party) return false;
  dungeon_index_ = in_dungeon_index;
  if (in_party->empty()) return false;
  arrange(static_cast<int>(in_party->size()));
  // A longer party is cut to six. Slots past a shorter one are emptied, the hidden sixth included,
  // so get_enable_item cannot return a pet left there by an earlier party.
  const int shown = std::min(static_cast<int>(in_party->size()), COUNT);
  for (int i = 0; i < COUNT; ++i) (void)items_[i]->set_info(i < shown ? (*in_party)[i] : -1);
  return true;
}

bool party_pet_dungeon::set_mode_member_change(int32_t in_dungeon_index, int32_t in_pet_index) {
  // The base's version compares with party_index_, which this class never sets.
  if (in_dungeon_index != dungeon_index_ || in_pet_index < 0) return false;
  mode_ = MODE_MEMBER_CHANGE;
  change_dest_pet_index_ = in_pet_index;
  for (auto& item : items_) item->set_mode_member_change();
  return true;
}

void party_pet_dungeon::on_click(int in_slot) {
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  if (mode_ == MODE_MEMBER_CHANGE) {
    // The calls below are chained: the party is set only if the pet could be removed, and the
    // follow-up refresh runs only if it was set.
    const int32_t pet = change_dest_pet_index_;
    auto& dungeons = ::vesk::logic::services::dungeons();
    // The pet first leaves the parties that exclude it here; one out on a running
    // expedition stays where it is and nothing is placed.
    if (pets.party_remove(dungeon_index_, pet) && dungeons.party_set(dungeon_index_, in_slot, pet))
      (void)dungeons.refresh_after_party_change(dungeon_index_, pet);
    (void)set_mode_normal();
    return;
  }
  if (items_[in_slot]->pet_index() < 0) {
    // An empty slot says how it is filled.
    (void)::vesk::logic::services::popups().show_notice(
        ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PARTY_SLOT_EMPTY_TAP"));
    return;
  }
  tapped_pet_index_ = items_[in_slot]->pet_index();
  ::vesk::ui::popup::gpu::open_joined(*this, FILLED_JOIN);
}

std::any party_pet_dungeon::tapped_card_arg() const {
  if (tapped_pet_index_ < 0) return {};
  // The dungeon index goes where the base passes the current stage, and -1 takes the place of the
  // party index.
  return ::vesk::obj::pet::logic::pet_manager::card_arg(tapped_pet_index_, dungeon_index_, -1,
                                                        ::vesk::obj::pet::logic::pet_enum::CARD_SHOW_TYPE_PARTY);
}

}  // namespace vesk::contents::pet::contents::party::pet

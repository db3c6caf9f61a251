/*
 * Adds a pick button to the unowned ring pet card and turns a press on it into one announced
 * choice. A press looks up the record of the shown index and opens a confirm popup, whose callback
 * runs confirm. That latches did_confirm_, sends the index out as an event and then asks for the
 * popups to be closed. Both entry points return early once the latch is set or the card is
 * disposed.
 */
#include "contents/equipment/ui/ring_pet/choice/ring_pet_card_choice.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/weak_call.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::choice {

using kit = ::vesk::ui::util::gpu::util;
using kinds = ::vesk::common_lib::popup::popup_enums;
using contents::ring_pet_content_not_have;
using ui::brief::brief_util;

namespace {
// The pick button stands inside the card's foot, where the unowned card shows nothing.
constexpr double BTN_Y = ring_pet_content_not_have::HEIGHT - 58;
}  // namespace

void ring_pet_card_choice::init_extra() {
  // This card owns the button and the button's handler refers back to the card, so the handler
  // holds it weakly to avoid an ownership cycle.
  std::weak_ptr<ring_pet_card_choice> weak = self<ring_pet_card_choice>();
  btn_pick_ = brief_util::make_caption_btn(
      group_.get(), atlas_, "equipment_info/btn_equip2", screen_text::text("EQUIPMENT_PICK"),
      platform::weak_call(weak,
                          [](ring_pet_card_choice& in_self, const platform::common_event&) { in_self.click_pick(); }),
      (ring_pet_content_not_have::WIDTH - brief_util::BTN_W) / 2, BTN_Y);
}

void ring_pet_card_choice::click_pick() {
  if (did_confirm_ || is_disposed()) return;
  const auto record = logic::ring_pet::ring_pet_manager::getInstance().get_data(index_);
  // Without a record there is no name to ask about, so the press ends before the click sound and
  // the popup.
  if (!record) return;
  ::vesk::ui::popups::popups_util::play_click();
  // The confirm popup may answer after this card has gone. The callback locks the weak pointer and
  // also checks is_disposed, since a disposed card can still be kept alive by another owner.
  std::weak_ptr<ring_pet_card_choice> weak = self<ring_pet_card_choice>();
  (void)brief_util::confirm_choice(record->name(), screen_text::text("RING_PET_CHOICE"), [weak] {
    if (auto s = weak.lock(); s && !s->is_disposed()) s->confirm();
  });
}

void ring_pet_card_choice::confirm() {
  if (did_confirm_ || is_disposed()) return;
  // Set before the event goes out, so a listener that leads back into click_pick or confirm stops
  // at the guard. The event's std::any holds an int, so a receiver has to cast to exactly that
  // type.
  did_confirm_ = true;
  did_click_ = true;
  // The pick shop's offer draws inside this event while both popups fade out.
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(::vesk::logic::game::game_enum::EVENT_RING_PET_CHOICE,
                                                                  std::any(static_cast<int>(index_)));
  brief_util::close_choice(kinds::POPUP_RING_PET_CHOICE, static_cast<unsigned>(type()));
}

void ring_pet_card_choice::dispose() {
  if (is_disposed()) return;
  btn_pick_ = kit::clear_text_btn(btn_pick_);
  did_confirm_ = false;
  ring_pet_brief_not_have::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_CARD_CHOICE, .make = make_window<ring_pet_card_choice>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::ring_pet::choice

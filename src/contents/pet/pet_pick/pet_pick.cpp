/*
 * Turns a bare pet index into the json argument the base card reads, and ties the opened card to
 * the pet-take tutorial. show() opens the card, registers a listener on the tutorial service's
 * events and only then asks for the next step, so that an event raised by the step finds the
 * listener in place. A state event then reaches on_tutorial_state(), which offers the card's party
 * button.
 */
#include "contents/pet/pet_pick/pet_pick.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::pet::pet_pick {

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
}  // namespace

pet_pick::pet_pick(int in_type, bool in_is_auto_remove) : pet_card_brief(in_type, in_is_auto_remove) {}

bool pet_pick::show(const std::any& in_arg) {
  // No list to walk: show type 0 keeps the arrows hidden.
  std::any arg;
  // Only an exact int matches; for anything else arg stays empty and goes to the base like that.
  if (const auto* pet = std::any_cast<int>(&in_arg))
    arg = nlohmann::json{{"pet_index", *pet}, {"show_type", 0}, {"pet_index_vec", nullptr}};
  if (!pet_card_brief::show(arg)) return false;
  if (is_disposed() || !visible()) return true;
  // A repeated show() keeps the handle it has, so one event is not answered twice.
  if (!tutorial_listener_.active()) {
    std::weak_ptr<pet_pick> weak = self<pet_pick>();
    tutorial_listener_ =
        platform::listen(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                         platform::weak_call(weak, [](pet_pick& in_self, const platform::common_event& in_e) {
                           const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_e);
                           if (record && record->is_object()) in_self.on_tutorial_state(record->value("type", -1));
                         }));
  }
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTO_PET_TAKE_1, TUTO_PET_TAKE_2);
  return true;
}

void pet_pick::on_tutorial_state(int in_type) {
  if (in_type != STATE_FIND_PARTY_BTN || is_disposed()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  // The button's box is taken whether or not it shows.
  const auto& btn = card() ? card()->btn_party() : nullptr;
  // Without a card or button, or when the step is refused, the tutorial ends instead of waiting.
  if (!btn || !tutorial.next_step_using_obj(btn.get(), 0, 0, 0, 0)) (void)tutorial.end();
}

void pet_pick::dispose() {
  if (is_disposed()) return;
  tutorial_listener_.reset();
  pet_card_brief::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_PICK, .make = make_window<pet_pick>, .atlas_file = "pet_pick",
                  .atlas_folder = "contents/pet_pick/")

}  // namespace vesk::contents::pet::pet_pick

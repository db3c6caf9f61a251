#pragma once
// The pick result (popup kind 20), opened with the pet index a pick has just given: the
// brief card of that pet (its duplicate count after the name for a pet owned before) and
// the pet stat panel beside it on request, without arrows. It answers the pet-take
// tutorials' request for the card's party button. Built on show, disposed after hiding.
#include <any>
#include <memory>

#include "contents/pet/pet_card_brief/pet_card_brief.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::pet::pet_pick {

class pet_pick : public pet_card_brief::pet_card_brief {
 public:
  static constexpr int TUTO_PET_TAKE_1 = 4;
  static constexpr int TUTO_PET_TAKE_2 = 5;
  static constexpr int STATE_FIND_PARTY_BTN = 31;

  pet_pick(int in_type, bool in_is_auto_remove);
  // The pet index as a plain int.
  bool show(const std::any& in_arg = {}) override;
  void on_tutorial_state(int in_type);
  void dispose() override;

 private:
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::pet::pet_pick

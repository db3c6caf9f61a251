/*
 * Delays building until the item is on the stage: the constructor only listens, and the event
 * calls init, which a constructor could not do for a derived override.
 */
#include "stages/ingame_abstract/bg_effect/bg_effect_abstract.h"

#include "platform/display/display_events.h"

namespace vesk::stages::ingame_abstract::bg_effect {

bg_effect_abstract::bg_effect_abstract(int in_type) : type_(in_type) {
  added_handle_ =
      platform::listen(*this, platform::display_events::ADDED_TO_STAGE, [this](const platform::common_event&) {
        // Dropped on first use, so adding the item again does not build it twice.
        added_handle_.reset();
        init();
      });
}

bg_effect_abstract::~bg_effect_abstract() = default;

void bg_effect_abstract::dispose() {
  if (is_disposed()) return;
  added_handle_.reset();
  type_ = -1;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_effect

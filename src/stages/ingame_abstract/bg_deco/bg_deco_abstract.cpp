/*
 * Defers a decoration's building to its first time on the stage, then lets the derived init decide
 * when to call load_complete.
 */
#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"

#include "platform/display/display_events.h"

namespace vesk::stages::ingame_abstract::bg_deco {

bg_deco_abstract::bg_deco_abstract() {
  added_handle_ =
      platform::listen(*this, platform::display_events::ADDED_TO_STAGE, [this](const platform::common_event&) {
        // Released first, so that init runs once even if the piece is added again.
        added_handle_.reset();
        init();
      });
}

bg_deco_abstract::~bg_deco_abstract() = default;

bool bg_deco_abstract::load_complete() {
  is_loaded_ = true;
  dispatch_event_with(EVENT_COMPLETE_LOAD);
  return true;
}

void bg_deco_abstract::dispose() {
  if (is_disposed()) return;
  added_handle_.reset();
  is_loaded_ = false;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_deco

/*
 * Defers build() to the first ADDED_TO_STAGE event, since a virtual call from the constructor
 * would not reach the subclass. Dropping the listener and setting built_ beforehand keep a later
 * or nested entry from building twice.
 */
#include "stages/ingame_abstract/scene/layer_abstract.h"

#include "platform/display/display_events.h"

namespace vesk::stages::ingame_abstract::scene {

layer_abstract::layer_abstract() {
  added_handle_ = platform::listen(*this, platform::display_events::ADDED_TO_STAGE,
                                   [this](const platform::common_event&) { on_added(); });
}

layer_abstract::~layer_abstract() = default;

void layer_abstract::on_added() {
  added_handle_.reset();
  if (built_ || is_disposed()) return;
  built_ = true;
  build();
}

void layer_abstract::dispose() {
  added_handle_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene

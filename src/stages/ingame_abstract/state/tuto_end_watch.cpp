/*
 * Keeps at most one listener and a mark for the tutorial's end; stopping drops the listener but
 * leaves the mark readable.
 */
#include "stages/ingame_abstract/state/tuto_end_watch.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"

namespace vesk::stages::ingame_abstract::state {

void tuto_end_watch::watch() {
  ended_ = false;
  // The mark is already cleared, so a repeated watch starts afresh on the same listener.
  if (listening_) return;
  listening_ = true;
  listener_ = platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_TUTORIAL_END,
                               [this](const auto&) { ended_ = true; });
}

void tuto_end_watch::stop() {
  if (!listening_) return;
  listening_ = false;
  listener_.reset();
}

}  // namespace vesk::stages::ingame_abstract::state

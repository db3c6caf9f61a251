#pragma once
// Lobby state 1: sends "event_start" on entry; the stage change that follows disposes the lobby.
#include "stages/world/state/state_world_abstract.h"

namespace vesk::stages::world::state {

class state_enter_game : public state_world_abstract {
 protected:
  void on_enter(stage_world& in_world) override;
};

}  // namespace vesk::stages::world::state

#pragma once
// What the lobby's start button does: the normal dungeon's game type, then the
// curtain and the change to that dungeon's stage. The lobby's button and the shell's
// headless start option share it.
namespace vesk::logic::game {

class lobby_start {
 public:
  // Game type 0 (the normal dungeon: 21 once it is open, else 20), then the 1 s curtain
  // before the stage changes. True when the curtain was asked for.
  static bool start_normal_dungeon();
};

}  // namespace vesk::logic::game

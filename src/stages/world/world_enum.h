#pragma once
// The lobby's state ids and the speed of its exit run.
namespace vesk::stages::world {

struct world_enum {
  static constexpr unsigned STATE_START = 0;
  static constexpr unsigned STATE_IDLE = 0;
  static constexpr unsigned STATE_ENTER_GAME = 1;
  static constexpr unsigned STATE_INTRO_MOVE = 2;
  static constexpr unsigned STATE_INTRO_DNESS_MOVE = 3;
  static constexpr unsigned STATE_INTRO_PET_MOVE_BACK = 4;
  static constexpr unsigned STATE_MOVE = 5;
  // Number of state ids: the first id that is not registered.
  static constexpr unsigned STATE_END = 6;
  // Logical pixels per second of real time.
  static constexpr double RUN_VEL = 1000;
};

}  // namespace vesk::stages::world

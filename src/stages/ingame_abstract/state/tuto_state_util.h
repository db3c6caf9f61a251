#pragma once
// What both tutorial states do to the player side when they are entered.
namespace vesk::stages::ingame_abstract::state {

class tuto_state_util {
 public:
  // The player side faces right and loses all its buffs; false without a player side.
  static bool face_right_without_buffs();
};

}  // namespace vesk::stages::ingame_abstract::state

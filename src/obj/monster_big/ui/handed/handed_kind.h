#pragma once
// What sets one two-handed big boss apart from another: where the body stands, which
// part row its hands use and where they sit, and the four unique abilities thrown by
// the hand on the side where the player's units stand.
#include <array>

namespace vesk::obj::monster_big::ui::handed {

struct handed_ability {
  const char* ani_name;  // played on the body and on the throwing hand
  bool is_left_hand;     // the left hand throws on the right half, the right hand on the left
  int skill_index;
  int target_type;  // 7 the left half, 8 the right half
  int layer_type;   // 0 the stage's effect layer, 1 the effect layer inside the characters
};

struct handed_kind {
  double x_ratio;        // body x = screen width x this
  double y_from_bottom;  // body y = screen height - this
  int hand_row;          // row of the big-boss part table
  double left_dx, left_dy;
  double right_dx, right_dy;
  // By ability type: 0 and 2 for the right half, 1 and 3 for the left.
  std::array<handed_ability, 4> abilities;
};

}  // namespace vesk::obj::monster_big::ui::handed

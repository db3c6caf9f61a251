#pragma once
// Tarak's constants: its unique abilities and the animations of its
// abilities (the entrance, the talk and the hand-ready are monster_big_handed's).

namespace vesk::obj::monster_big::ui::type::tarak {

struct monster_big_tarak_enum {
  static constexpr int ABILITY_THUNDER_RIGHT = 0;
  static constexpr int ABILITY_THUNDER_LEFT = 1;
  static constexpr int ABILITY_FIREBALL_RIGHT = 2;
  static constexpr int ABILITY_FIREBALL_LEFT = 3;
  static constexpr int ABILITY_MAX = 4;
  static constexpr const char* ANI_NAME_ABILITY1 = "thunder";
  static constexpr const char* ANI_NAME_ABILITY1_POINT = "thunder point";
  static constexpr const char* ANI_NAME_ABILITY2 = "fireball";
  static constexpr const char* ANI_NAME_ABILITY2_POINT = "fireball point";
};

}  // namespace vesk::obj::monster_big::ui::type::tarak

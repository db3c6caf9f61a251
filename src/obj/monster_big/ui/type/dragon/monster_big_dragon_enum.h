#pragma once
// The dragon's constants: its unique abilities and the animations of its
// abilities (the entrance, the talk and the hand-ready are monster_big_handed's).

namespace vesk::obj::monster_big::ui::type::dragon {

struct monster_big_dragon_enum {
  static constexpr int ABILITY_FIREBALL_LINE_RIGHT = 0;
  static constexpr int ABILITY_FIREBALL_LINE_LEFT = 1;
  static constexpr int ABILITY_FIREBALL_RIGHT = 2;
  static constexpr int ABILITY_FIREBALL_LEFT = 3;
  static constexpr int ABILITY_MAX = 4;
  static constexpr const char* ANI_NAME_ABILITY1 = "ability1";
  static constexpr const char* ANI_NAME_ABILITY1_POINT = "ability1_point";
  static constexpr const char* ANI_NAME_ABILITY2 = "ability2";
  static constexpr const char* ANI_NAME_ABILITY2_POINT1 = "ability2_point1";
  static constexpr const char* ANI_NAME_ABILITY2_POINT2 = "ability2_point2";
  static constexpr const char* ANI_NAME_ABILITY2_POINT3 = "ability2_point3";
};

}  // namespace vesk::obj::monster_big::ui::type::dragon

#pragma once
// Tarak's constants: its unique abilities, animation names and model events.

namespace vesk::obj::monster_big::ui::type::tarak {

struct monster_big_tarak_enum {
  static constexpr int ABILITY_THUNDER_RIGHT = 0;
  static constexpr int ABILITY_THUNDER_LEFT = 1;
  static constexpr int ABILITY_FIREBALL_RIGHT = 2;
  static constexpr int ABILITY_FIREBALL_LEFT = 3;
  static constexpr int ABILITY_MAX = 4;
  static constexpr const char* ANI_NAME_APPEAR = "appear";
  static constexpr const char* ANI_NAME_TALK = "normal_talk";
  static constexpr const char* ANI_NAME_HAND_READY = "hand ready";
  static constexpr const char* ANI_NAME_ABILITY1 = "thunder";
  static constexpr const char* ANI_NAME_ABILITY1_POINT = "thunder point";
  static constexpr const char* ANI_NAME_ABILITY2 = "fireball";
  static constexpr const char* ANI_NAME_ABILITY2_POINT = "fireball point";
  static constexpr const char* EVENT_APPEAR_ANI_END = "appear_ani_end";
  static constexpr const char* EVENT_HAND_READY_ANI_END = "hand_ready_ani_end";
};

}  // namespace vesk::obj::monster_big::ui::type::tarak

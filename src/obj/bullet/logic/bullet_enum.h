#pragma once
// The values of the bullet tables and of the projectile events: bullet types with a
// name, projectile kinds, move kinds, the base speed and the two projectile events.
#include <cstdint>

namespace vesk::obj::bullet::logic {

struct bullet_enum {
  static constexpr int32_t TYPE_DEFAULT = 0;
  static constexpr int32_t TYPE_POISON = 1;
  static constexpr int32_t TYPE_POISON_YELLOW = 2;
  static constexpr int32_t TYPE_FIRE = 3;
  static constexpr int32_t TYPE_ICE = 4;
  static constexpr int32_t TYPE_GRAPE = 5;
  static constexpr int32_t TYPE_ARROW = 6;
  static constexpr int32_t TYPE_STONE = 7;
  static constexpr int32_t TYPE_FIRE2 = 8;
  static constexpr int32_t TYPE_BALL = 9;
  static constexpr int32_t TYPE_ARROW2 = 10;
  static constexpr int32_t TYPE_BALL2 = 11;
  static constexpr int32_t TYPE_SPEAR = 12;
  static constexpr int32_t TYPE_ARROW3 = 13;
  static constexpr int32_t TYPE_MAGIC_BOOK = 14;
  static constexpr int32_t TYPE_HEXAGON = 15;
  static constexpr int32_t TYPE_ROBOT_HAND = 16;
  static constexpr int32_t TYPE_MARTIN_SWORD = 30;
  static constexpr int32_t TYPE_ICE2 = 35;
  static constexpr int32_t TYPE_JOE = 41;
  static constexpr int32_t TYPE_SHOT = 45;
  static constexpr int32_t TYPE_DIRECT_ATTACK = 9999;

  static constexpr int32_t OBJECT_TYPE_IMG = 0;
  static constexpr int32_t OBJECT_TYPE_SKELETON = 1;
  static constexpr int32_t OBJECT_TYPE_SPRITE = 2;
  static constexpr int32_t OBJECT_TYPE_ETC = 3;

  static constexpr int32_t MOVE_TYPE_LINEAR = 0;
  static constexpr int32_t MOVE_TYPE_CURVE = 1;

  static constexpr double DEFAULT_VEL = 1000;
  // Base speed of the curve move kind.
  static constexpr double CURVE_VEL = 2000;

  static constexpr const char* EVENT_COMPLETE = "complete";
  static constexpr const char* EVENT_HURT = "hurt";
};

}  // namespace vesk::obj::bullet::logic

#pragma once
// The heroine's fixed numbers and the bone types her body dresses (the bone table that
// names their bones and texture folders is her body's, in the unit core's body_hero_type).

namespace vesk::obj::hero::ui {

struct hero_enum {
  static constexpr int ID = 9999;
  static constexpr int INDEX = 9999;
  static constexpr int STAR = 3;
  static constexpr int STAR_FOR_LEVEL_UP_COST = 3;
  static constexpr double REVIVAL_TIME = 20;
  static constexpr int DEFAULT_MAX_LV = 100;

  static constexpr int BONE_TYPE_WEAPON = 0;
  static constexpr int BONE_TYPE_SHIELD = 1;
  static constexpr int BONE_TYPE_HEAD = 2;
  static constexpr int BONE_TYPE_BODY = 3;
  static constexpr int BONE_TYPE_CAPE = 4;
  static constexpr int BONE_TYPE_HAND_LEFT = 5;
  static constexpr int BONE_TYPE_LEG_RIGHT = 6;
  static constexpr int BONE_TYPE_LEG_LEFT = 7;
  static constexpr int BONE_TYPE_MAGIC_CIRCLE = 8;
  static constexpr int BONE_TYPE_IRON_R = 18;
};

}  // namespace vesk::obj::hero::ui

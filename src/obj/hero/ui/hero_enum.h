#pragma once
// The heroine's fixed numbers and the bone table her body dresses: each bone type names
// a bone of her skeleton and the texture folder of its pictures ("" for the optional
// bones that have no folder).
#include <string>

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

  // "" for a type outside the table.
  static std::string get_bone_name(int in_bone_type);
  static std::string get_path(int in_bone_type);
};

}  // namespace vesk::obj::hero::ui

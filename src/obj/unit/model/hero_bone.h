#pragma once
// The heroine's dressable bones by bone type and the texture folder of each inside her
// skeleton's atlas ("parts/<folder><texture>").
// TODO: hero_enum of the heroine subsystem (get_bone_name, get_path) replaces this.
#include <string>

namespace vesk::obj::unit::model {

struct hero_bone {
  static std::string get_bone_name(int in_bone_type);
  static std::string get_path(int in_bone_type);
};

}  // namespace vesk::obj::unit::model

/*
 * Translates a bone type number into the skeleton's bone name and into the texture folder of that
 * part. Both lookups index a fixed table and answer an empty string for a number outside it.
 */
#include "obj/hero/ui/hero_enum.h"

#include <array>

namespace vesk::obj::hero::ui {

namespace {
// The position is the bone type, so the order must match the BONE_TYPE constants: 5 is "hand_left"
// and 18 is "iron_r".
constexpr std::array<const char*, 19> BONES = {"weapon",    "shield",     "head",      "body",         "cape",
                                               "hand_left", "leg_right",  "leg_left",  "magic_circle", "muffler",
                                               "tail",      "wing_right", "wing_left", "pumky_l",      "pumky_r",
                                               "yuria_l",   "yuria_r",    "iron_l",    "iron_r"};
// Shorter than BONES: types 13 to 18 have a bone name but get an empty path.
constexpr std::array<const char*, 13> PATHS = {"weapon/", "shield/", "head/",  "body/",         "cape/",
                                               "hand_l/", "leg_r/",  "leg_l/", "magic_circle/", "muffler/",
                                               "tail/",   "wing_r/", "wing_l/"};
}  // namespace

std::string hero_enum::get_bone_name(int in_bone_type) {
  return in_bone_type >= 0 && in_bone_type < static_cast<int>(BONES.size()) ? BONES[in_bone_type] : "";
}

std::string hero_enum::get_path(int in_bone_type) {
  return in_bone_type >= 0 && in_bone_type < static_cast<int>(PATHS.size()) ? PATHS[in_bone_type] : "";
}

}  // namespace vesk::obj::hero::ui

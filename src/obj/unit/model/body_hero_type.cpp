/*
 * Dresses the heroine's skeleton by swapping textures on bones and showing or hiding them. A dress
 * index is looked up through the joined dress lookup, and its data goes to set_equip(), which
 * hands each bone and texture pair to set_equip_internal2(). Only bones the dress names are
 * touched, so the others keep what they showed; reset_texture() is what puts the default outfit
 * back.
 */
#include "obj/unit/model/body_hero_type.h"

#include <array>
#include <set>

#include "obj/unit/model/dress_data.h"
#include "obj/unit/model/dress_lookup.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "ui/util/skeleton/armature_base_set.h"

namespace vesk::obj::unit::model {

namespace {
// The heroine's bone table: each bone type names a bone of her skeleton and the texture
// folder of its pictures ("" for the optional bones that have no folder, and for a type
// outside the table).
constexpr std::array<const char*, 19> HERO_BONES = {"weapon",    "shield",     "head",      "body",         "cape",
                                                    "hand_left", "leg_right",  "leg_left",  "magic_circle", "muffler",
                                                    "tail",      "wing_right", "wing_left", "pumky_l",      "pumky_r",
                                                    "yuria_l",   "yuria_r",    "iron_l",    "iron_r"};
// Shorter than the bone table on purpose of the lookup: types 13 to 18 have a bone but get an
// empty folder, so their textures are sought directly under "parts/".
constexpr std::array<const char*, 13> HERO_BONE_PATHS = {"weapon/", "shield/", "head/",  "body/",         "cape/",
                                                         "hand_l/", "leg_r/",  "leg_l/", "magic_circle/", "muffler/",
                                                         "tail/",   "wing_r/", "wing_l/"};

std::string hero_bone_name(int in_bone_type) {
  return in_bone_type >= 0 && in_bone_type < static_cast<int>(HERO_BONES.size()) ? HERO_BONES[in_bone_type] : "";
}
std::string hero_bone_path(int in_bone_type) {
  return in_bone_type >= 0 && in_bone_type < static_cast<int>(HERO_BONE_PATHS.size()) ? HERO_BONE_PATHS[in_bone_type]
                                                                                      : "";
}
}  // namespace

bool body_hero_type::set_equip_internal2(int in_bone_type, const std::string& in_texture_name) {
  const std::string bone = hero_bone_name(in_bone_type);
  if (bone.empty() || !armature_set_ || !armature_set_->armature()) return false;
  auto& a = *armature_set_->armature();
  if (!a.get_bone(bone)) return false;
  // An empty texture name is a request to hide the bone, and counts as success.
  if (in_texture_name.empty()) {
    a.set_bone_visible(bone, false);
    return true;
  }
  // For bone type 4 and texture "c0" this gives "parts/cape/c0".
  const std::string name = "parts/" + hero_bone_path(in_bone_type) + in_texture_name;
  auto tex = factory_ ? factory_->get_texture(armature_set_->armature_name(), name) : nullptr;
  if (!tex) {
    // Without a texture the bone is hidden, so the previous picture does not stay on, and the
    // false lets set_equip() try a later pair for the same bone.
    a.set_bone_visible(bone, false);
    return false;
  }
  // The picture already shown counts as dressed.
  if (a.current_texture(bone) != tex) a.set_texture(bone, tex);
  a.set_bone_visible(bone, true);
  return true;
}

bool body_hero_type::set_equip(const dress_data* in_dress_data) {
  if (!in_dress_data) return false;
  std::set<int> applied;
  for (const auto& pair : in_dress_data->tex_data_vec) {
    // The first pair that succeeds wins for its bone type. If a dress lists type 2 twice and the
    // first texture is not found, the second is tried; had the first worked, the second would be
    // skipped.
    if (applied.count(pair.bone_type)) continue;
    if (set_equip_internal2(pair.bone_type, pair.texture_name)) applied.insert(pair.bone_type);
  }
  if (armature_set_ && armature_set_->armature()) {
    // Runs after the textures, so a bone hidden above by an empty or missing texture is shown
    // again when the dress lists it here.
    for (int type : in_dress_data->show_bone_type_vec) {
      const std::string bone = hero_bone_name(type);
      if (type >= 0 && !bone.empty()) armature_set_->armature()->set_bone_visible(bone, true);
    }
  }
  // True means the dress data was processed, not that each texture was found.
  return true;
}

bool body_hero_type::reset_texture() {
  static const std::pair<int, const char*> DEFAULT_OUTFIT[] = {{0, "s0"},   {1, "a0"},   {2, "h0"},   {3, "b0"},
                                                               {5, "h_l0"}, {6, "l_r0"}, {7, "l_l0"}, {4, "c0"}};
  // Covers types 0 to 7; the loop below hides the remaining ones, 8 to 18, so extras from an
  // earlier dress do not stay visible.
  for (auto [type, texture] : DEFAULT_OUTFIT) set_equip_internal2(type, texture);
  for (int type = 8; type <= 18; ++type) {
    const std::string bone = hero_bone_name(type);
    // These bones are optional, so each is looked up before it is hidden.
    if (armature_set_ && armature_set_->armature() && armature_set_->armature()->get_bone(bone))
      armature_set_->armature()->set_bone_visible(bone, false);
  }
  return true;
}

bool body_hero_type::refresh_equipment_internal(int in_dress_index_of_base) {
  // The dress index of the item's base record; -1 stands for a missing item or record.
  if (in_dress_index_of_base < 0) return false;
  return refresh_equipment_using_dress(in_dress_index_of_base);
}

bool body_hero_type::refresh_equipment_using_dress(int in_dress_index) {
  if (in_dress_index < 0) return false;
  const dress_data* d = joined_dress_lookup().dress(in_dress_index);
  // An index the lookup does not know gives false and leaves the current outfit as it is.
  return d && set_equip(d);
}

}  // namespace vesk::obj::unit::model

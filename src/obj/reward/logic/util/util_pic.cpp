/*
 * Turns a reward or berry type into an icon name and the name into a texture of the common atlas.
 * Reward names come from the type's descriptor, berry names from a fixed table. An empty name
 * stands for no icon and ends as a null texture.
 */
#include "obj/reward/logic/util/util_pic.h"

#include "common_lib/image/image_manager.h"
#include "obj/reward/logic/reward_type_registry.h"

namespace vesk::obj::reward::logic::util {

namespace {
std::shared_ptr<platform::texture> common_texture(const std::string& in_name) {
  // Stops here so that the atlas is not searched for an empty name.
  if (in_name.empty()) return nullptr;
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", in_name);
}
}  // namespace

std::string util_pic::texture_name_berry(int32_t in_berry_type, bool in_is_ingame) {
  static constexpr const char* kinds[] = {"atk", "def", "skill_atk", "skill_def", "hp"};
  // The bound follows the five entries of kinds; a longer table needs a higher limit.
  if (in_berry_type < 0 || in_berry_type > 4) return "";
  // Type 2 gives "reward_icon/lumina_skill_atk" in the game and
  // "reward_icon/lumina_outgame_skill_atk" outside it.
  return std::string(in_is_ingame ? "reward_icon/lumina_" : "reward_icon/lumina_outgame_") + kinds[in_berry_type];
}

std::string util_pic::texture_name(int32_t in_type, int32_t in_index) {
  const auto* d = reward_type_registry::find(in_type);
  return d && d->icon ? d->icon(in_index) : "";
}

// The field shows only the types registered for it, with their outgame icons.
std::string util_pic::texture_name_ingame(int32_t in_type) {
  const auto* d = reward_type_registry::find(in_type);
  // The icon function is called with -1, so a type that sets icon_ingame needs one that copes with
  // that index.
  return d && d->icon_ingame && d->icon ? d->icon(-1) : "";
}

std::shared_ptr<platform::texture> util_pic::get_texture(int32_t in_type, int32_t in_index) const {
  return common_texture(texture_name(in_type, in_index));
}
std::shared_ptr<platform::texture> util_pic::get_texture_berry(int32_t in_berry_type) const {
  return common_texture(texture_name_berry(in_berry_type, false));
}
std::shared_ptr<platform::texture> util_pic::get_texture_berry_ingame(int32_t in_berry_type) const {
  return common_texture(texture_name_berry(in_berry_type, true));
}
std::shared_ptr<platform::texture> util_pic::get_texture_ingame(int32_t in_type) const {
  return common_texture(texture_name_ingame(in_type));
}

// Independent of the atlas icon: a descriptor may set icon, icon_path, both or neither.
std::string util_pic::get_path(int32_t in_type, int32_t in_index) const {
  const auto* d = reward_type_registry::find(in_type);
  return d && d->icon_path ? d->icon_path(in_index) : "";
}

}  // namespace vesk::obj::reward::logic::util

#include "obj/reward/logic/util/util_pic.h"

#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/services/material_service.h"
#include "logic/services/ring_pet_service.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::obj::reward::logic::util {

namespace {
std::shared_ptr<platform::texture> common_texture(const std::string& in_name) {
  if (in_name.empty()) return nullptr;
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", in_name);
}
}  // namespace

std::string util_pic::texture_name_berry(int32_t in_berry_type, bool in_is_ingame) {
  static constexpr const char* kinds[] = {"atk", "def", "skill_atk", "skill_def", "hp"};
  if (in_berry_type < 0 || in_berry_type > 4) return "";
  return std::string(in_is_ingame ? "reward_icon/lumina_" : "reward_icon/lumina_outgame_") + kinds[in_berry_type];
}

std::string util_pic::texture_name(int32_t in_type, int32_t in_index) {
  switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX:
      return "reward_icon/gold_box";
    case reward_enum::TYPE_STAR_STONE:
      return "reward_icon/star_stone";
    case reward_enum::TYPE_GOLD:
      return "goods/gold";
    case reward_enum::TYPE_RUBY:
      return "goods/ruby";
    case reward_enum::TYPE_INGREDIENT: {
      static constexpr const char* icons[] = {"ingredient/stone", "ingredient/tear", "ingredient/cube",
                                              "ingredient/red_stone"};
      return in_index >= 0 && in_index <= 3 ? icons[in_index] : "";
    }
    case reward_enum::TYPE_BERRY:
      return texture_name_berry(in_index, false);
    case reward_enum::TYPE_STAR_ADD_ITEM:
      return "reward_icon/star_add_item";
    case reward_enum::TYPE_EQUIPMENT_CARD:
      if (in_index == 3 || in_index == 6 || in_index == 9) return "reward_icon/equipment_weapon";
      if (in_index == 5 || in_index == 8 || in_index == 11) return "reward_icon/equipment_ring";
      return "";
    case reward_enum::TYPE_PET_RESTORE:
      return "reward_icon/pet_restore";
    case reward_enum::TYPE_RING_PET_MATERIAL:
      return "reward_icon/ring_pet_material";
    case reward_enum::TYPE_EVENT_NEW_YEAR:
    case reward_enum::TYPE_EVENT_RECORD_BOAST:
    case reward_enum::TYPE_EVENT_10000:
    case reward_enum::TYPE_EVENT_STORY:
    case reward_enum::TYPE_EVENT_ART:
    case reward_enum::TYPE_EVENT_TOP:
      return "reward_icon/present";
    case reward_enum::TYPE_SOUL_STONE:
      return "reward_icon/soul_stone";
    default:
      return "";
  }
}

std::string util_pic::texture_name_ingame(int32_t in_type) {
  // The field shows the gold box, the star stones and the gold with their outgame icons.
  switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_STAR_STONE:
    case reward_enum::TYPE_GOLD:
      return texture_name(in_type, -1);
    default:
      return "";
  }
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

std::string util_pic::get_path(int32_t in_type, int32_t in_index) const {
  if (in_type == static_cast<int32_t>(reward_enum::TYPE_MATERIAL))
    return ::vesk::logic::services::materials().get_pic_path(in_index);
  if (in_type == static_cast<int32_t>(reward_enum::TYPE_RING_PET))
    return ::vesk::logic::services::ring_pets().get_icon_path_using_index(in_index);
  if (in_type == static_cast<int32_t>(reward_enum::TYPE_DRAGON_STONE))
    return conf::cdnurl() + "images/overview_img/etc/dragon_stone.png";
  return "";
}

}  // namespace vesk::obj::reward::logic::util

#include "contents/equipment/logic/equipment_manager.h"

#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "logic/enums.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic {

using common_lib::image::image_manager;

namespace {
// The special armour bases with a set symbol, and the symbol's file.
// TODO: move to equipment_enum (BASE_INDEX_ARMOR_*) once it exists.
const char* symbol_file(int32_t in_base_index) {
  switch (in_base_index) {
    case 135:
      return "lava.png";
    case 136:
      return "dark_lord.png";
    case 137:
      return "blood.png";
    case 138:
      return "martin.png";
    case 139:
      return "lene.png";
    case 140:
      return "dragon.png";
    case 141:
      return "wood.png";
    case 142:
      return "rich.png";
    case 143:
      return "xmas.png";
    case 144:
      return "slime.png";
    case 148:
      return "raccoon.png";
    default:
      return nullptr;
  }
}
}  // namespace

equipment_manager& equipment_manager::getInstance() {
  static equipment_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<data::equipment_data> equipment_manager::get_data(int32_t in_equipment_index) const {
  return data::local_data::getInstance().get_data(in_equipment_index);
}

std::shared_ptr<platform::texture> equipment_manager::get_pic_bg_tex() const {
  return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_EQUIPMENT, "bg");
}

std::shared_ptr<platform::texture> equipment_manager::get_pic_tex(int32_t in_base_index) const {
  if (in_base_index < 0) return nullptr;
  return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_EQUIPMENT,
                                                             std::to_string(in_base_index));
}

std::string equipment_manager::get_symbol_armor_path(int32_t in_equipment_index) const {
  auto record = get_data(in_equipment_index);
  return record ? get_symbol_armor_path_using_base_index(record->base_index()) : std::string();
}

std::string equipment_manager::get_symbol_armor_path_using_base_index(int32_t in_base_index) const {
  const char* file = symbol_file(in_base_index);
  if (!file) return {};
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + SYMBOL_PATH + file;
}

void equipment_manager::clear() {}

int equipment_manager::convert_part_to_type(int in_part) {
  switch (in_part) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return 3;
    case 3:
    case 4:
      return 2;
    default:
      return -1;
  }
}

bool equipment_manager::is_enable_equip_in_pvp(int in_equipment_index) {
  return in_equipment_index != 163 && in_equipment_index != 181;
}

bool equipment_manager::is_enable_equip_unit_type(int in_unit_type, int in_equipment_unit_type) {
  return in_equipment_unit_type == -1 || in_equipment_unit_type == in_unit_type;
}

}  // namespace vesk::contents::equipment::logic

#pragma once
// What core, ui and the unit core need of the equipment: the pictures the item widgets
// show and the owned items the unit slot holders read. Other features reach the
// equipment through contents/equipment/api. Provided by the equipment feature's
// installer; the null stand-in has no picture and no item.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::platform {
class texture;
}

namespace vesk::logic::services {

class equipment_service {
 public:
  virtual ~equipment_service() = default;

  // The frame "bg" of the equipment atlas; none while that atlas is not loaded.
  virtual std::shared_ptr<platform::texture> get_pic_bg_tex() = 0;
  // The picture of a base index; none for a negative index or a missing picture.
  virtual std::shared_ptr<platform::texture> get_pic_tex(int32_t) = 0;
  // The set symbol picture of an item's base; "" when it has none.
  virtual std::string get_symbol_armor_path(int32_t) = 0;
  // One owned item as the unit slot holders see it; a missing record leaves its field
  // empty.
  struct owned_item {
    int32_t inventory_index = -1;
    int32_t equipment_index = -1;
    int32_t base_index = -1;
    std::optional<int32_t> base_type;            // type of the base record
    std::optional<int32_t> equipment_unit_type;  // unit type of the equipment record
  };
  // The item in an inventory slot of the side (2 the opponent's copy, else the player's);
  // none for a negative index or an empty slot.
  virtual std::optional<owned_item> get_owned_item(int32_t in_inventory_index, int32_t in_team) = 0;
  // equipment_manager.is_equipped: the player's item is worn for that loadout (by the
  // heroine or a pet; all loadouts or all pet holders when asked); false for no item.
  virtual bool is_equipped(int32_t in_inventory_index, bool in_is_check_all_hero, bool in_is_check_all_pet,
                           int32_t in_set_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_equipment_service : public equipment_service {
 public:
  std::shared_ptr<platform::texture> get_pic_bg_tex() override { return nullptr; }
  std::shared_ptr<platform::texture> get_pic_tex(int32_t) override { return nullptr; }
  std::string get_symbol_armor_path(int32_t) override { return {}; }
  std::optional<owned_item> get_owned_item(int32_t, int32_t) override { return std::nullopt; }
  bool is_equipped(int32_t, bool, bool, int32_t) override { return false; }
};

VESK_SERVICE_SLOT(equipment_service, equipment, "contents/equipment/equipment_installer.h")

}  // namespace vesk::logic::services

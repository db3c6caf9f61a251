#pragma once
// Entry point of the equipment model for screens: the item pictures (the frame and the
// base pictures of the "equipment" atlas and the set symbol pictures of the special
// armours) and the part and type rules the slot holders (obj/unit/info) use.
// Process-wide; clear() for tests.
// TODO: the rest of the equipment model (owned items, loadouts, equip rules, global
// buffs, names and grades, cards, album).
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::platform {
class texture;
}

namespace vesk::contents::equipment::logic {

namespace data {
class equipment_data;
}

class equipment_manager {
 public:
  static constexpr const char* SYMBOL_PATH = "overview_img/equipment/symbol/";

  static equipment_manager& getInstance();

  // The item table record, none when the table holds none for the index.
  std::shared_ptr<data::equipment_data> get_data(int32_t in_equipment_index) const;

  // The frame "bg" of the equipment atlas; none while that atlas is not loaded.
  std::shared_ptr<platform::texture> get_pic_bg_tex() const;
  // The region of the equipment atlas named by the base index in decimal; none for a
  // negative index, a missing region or an atlas that is not loaded.
  std::shared_ptr<platform::texture> get_pic_tex(int32_t in_base_index) const;
  // The set symbol picture of the item's base, "" for an unknown item or a base without one.
  std::string get_symbol_armor_path(int32_t in_equipment_index) const;
  // Content base + "images/" + the symbol folder + the file of a special armour base;
  // "" for a negative or any other base.
  std::string get_symbol_armor_path_using_base_index(int32_t in_base_index) const;

  // Equipment type that fits a part: 0 weapon, 1 shield, 3 armour (part 2), 2 ring
  // (parts 3 and 4); -1 for any other part.
  static int convert_part_to_type(int in_part);
  // False for the revival ring (163) and the live-water ring (181).
  static bool is_enable_equip_in_pvp(int in_equipment_index);
  // True when the equipment's unit type is -1 (any) or the unit type itself.
  static bool is_enable_equip_unit_type(int in_unit_type, int in_equipment_unit_type);

  void clear();

 private:
  equipment_manager() = default;
};

}  // namespace vesk::contents::equipment::logic

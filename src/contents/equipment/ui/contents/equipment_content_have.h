#pragma once
// The owned-item view: an item of the inventory with its rolled stats, each compared
// with the same stat of the item the given unit wears in the part this item would take,
// and its ability lines. Its reveal chains the stat rows and then the ability lines and
// reports "show_ani_complete" at the end (while is_dispatch_after_ani is on).
#include <memory>

#include "contents/equipment/ui/contents/equipment_content_abstract.h"

namespace vesk::obj::hero::ui::equipment_manage::detail::stat {
class stat_group;
}
namespace vesk::obj::hero::ui::equipment_manage::detail::ability {
class ability_group;
}

namespace vesk::contents::equipment::ui::contents {

class equipment_content_have : public equipment_content_abstract {
 public:
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";
  static constexpr double ABILITY_Y = LINE2_Y + 12;

  static std::shared_ptr<equipment_content_have> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                        bool in_is_dispatch_after_ani = true,
                                                        bool in_is_show_diff = true);

  // Unit type 0 the heroine (her active loadout), 1 a pet in the dungeon's equipment;
  // any other unit type compares with nothing.
  bool set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                int32_t in_dungeon_index) override;
  bool set_info_using_info(const logic::info::equipment_info* in_item, int32_t in_unit_type, int32_t in_unit_index,
                           int32_t in_dungeon_index) override;
  // The loadout whose free ring part the comparison looks at (-1, the default: the
  // loadout in use); the worn item is always the one of the loadout in use.
  void set_part_set_index(int32_t in_set_index) { part_set_index_ = in_set_index; }
  bool set_stat_alpha(double in_alpha);
  bool set_ability_alpha(double in_alpha);

  bool show_ani_stat() override;
  bool hidden_stat() override;
  bool hidden_stat_value() override;
  bool show_ani_ability() override;
  bool hidden_ability() override;

  const std::shared_ptr<obj::hero::ui::equipment_manage::detail::stat::stat_group>& stat_group() const {
    return stat_group_;
  }
  const std::shared_ptr<obj::hero::ui::equipment_manage::detail::ability::ability_group>& ability_group() const {
    return ability_group_;
  }

  void dispose() override;

 protected:
  equipment_content_have() = default;
  void init_stat() override;
  void init_ability() override;

 private:
  bool is_dispatch_after_ani_ = true;
  bool is_show_diff_ = true;
  int32_t part_set_index_ = -1;
  std::shared_ptr<obj::hero::ui::equipment_manage::detail::stat::stat_group> stat_group_;
  std::shared_ptr<obj::hero::ui::equipment_manage::detail::ability::ability_group> ability_group_;
};

}  // namespace vesk::contents::equipment::ui::contents

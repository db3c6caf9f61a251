#pragma once
// The item detail of the heroine's equipment management panel: the owned-item view of
// one inventory item compared with what the heroine wears on the part it would take,
// the reinforcement badge, and the actions equip or take off, lock, reinforce, sell,
// disassemble, place in the album and, for set items, the set effect. It listens to
// nothing: the management panel fills it again when an equipment event says the item
// changed. Works on one loadout fixed at construction (-1 the loadout in use, 3 PvP).
#include <cstdint>
#include <memory>
#include <string>

#include "contents/equipment/ui/detail/equipment_detail.h"

namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}

namespace vesk::contents::equipment::ui::equipment_manage::detail {

class detail : public equipment::ui::detail::equipment_detail {
 public:
  static constexpr int TUTORIAL_REWARD_BOX = 6;
  static constexpr int TUTORIAL_EQUIPMENT = 13;
  static constexpr int32_t HERO_INDEX = 9999;
  // The upper area of the management panel that the detail fills.
  static constexpr double AREA_WIDTH = 600;
  static constexpr double AREA_HEIGHT = 390;

  static std::shared_ptr<detail> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                        int32_t in_equipment_set_index);
  // False, with nothing changed, for a negative index or an item (or its records) that
  // does not exist.
  bool set_info(int32_t in_inventory_index);
  void show() override;
  void hide() override;
  int32_t equipment_set_index() const { return equipment_set_index_; }
  // The set effect counts the worn pieces of this panel's loadout.
  int32_t set_effect_loadout() const override { return equipment_set_index_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& badge() const { return badge_; }
  void dispose() override;

 protected:
  detail() = default;
  void init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  std::string frame_folder() const override { return "equipment/"; }
  void onClickEquip(const platform::common_event& in_event) override;
  void onClickReinforcement(const platform::common_event& in_event) override;
  void onClickDisassemble(const platform::common_event& in_event) override;
  void onClickSell(const platform::common_event& in_event) override;
  bool add_event() override;
  bool remove_event() override;

 private:
  // The base's fill for any unit stays reachable through the base alone: this detail shows
  // the heroine's items, filled by set_info above.
  using equipment_detail::set_info;
  // Sizes and places the reinforcement badge for letters readable at in_screen_scale.
  void place_badge(float in_screen_scale);
  // The buttons of the right column at their places, then the view.
  void layout();
  // The item view at its own size in the area: the title and the name row at the top,
  // then the picture with the badge under it and the equip and lock buttons, the stats
  // with the abilities under them in the middle (placed again for each item, whose stat
  // count sets where the abilities start).
  void layout_view();

  int32_t equipment_set_index_ = -1;
  std::shared_ptr<common::lv_equipment_reinforcement> badge_;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::detail

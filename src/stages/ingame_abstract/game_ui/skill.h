#pragma once
// The heroine's skill bar at the bottom right of the battle HUD: one button for each of
// her skill slots 0, 1 and 2 and, when a global buff grants one, for the additional
// slot (left of slot 0). Rebuilt at every battle reset; fed by the heroine's remaining
// cooltime reports. Nothing runs per frame.
#include <memory>
#include <vector>

#include "ui/common/ui_sprite.h"

namespace vesk::stages::ingame_abstract::game_ui {

class skill_item;

class skill : public ui::common::ui_sprite {
 public:
  static constexpr float SCALE_OFFSET = 1.1F;
  static constexpr float ITEM_STEP_X = 100;
  static constexpr int SLOT_ADDITIONAL_1 = 100;
  static constexpr int INDEX_CLOCKING_ALL = 68;
  static constexpr int ABILITY_SKILL_THUNDER_BLACK_EQUIP_HERO = 51;

  static std::shared_ptr<skill> create();

  // Rebuilds the items; false, with nothing changed, where the heroine does not fight.
  bool reset(bool in_skill_enable);
  // Every item's refresh; false without items.
  virtual bool refresh(bool in_skill_enable);
  // To the first item of that skill; false for none or a negative index.
  bool set_remain_time(int in_skill_index, double in_remain);
  // Refused while a battle tutorial runs.
  bool show(double in_duration = TWEEN_DURATION) override;
  void set_visible_ui(bool in_visible);
  void dispose() override;

  const std::vector<std::shared_ptr<skill_item>>& item_vec() const { return item_vec_; }

 protected:
  skill();

 private:
  void clear_items();
  bool has_item(int in_skill_index) const;
  // The skill of a slot of the current set, -1 when it counts as empty.
  static int slot_skill_index(int in_slot);

  std::vector<std::shared_ptr<skill_item>> item_vec_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui

#pragma once
// The heroine's management windows: her card on the left, the equipment management
// panel on the right and, on demand, her stat panel. Kind 31 works on the loadout in
// force; kind 126 on the loadout it is shown with (the PvP loadout 3), cleaned of items
// barred there before every refresh. Made on show, disposed after hiding; the stage
// beneath is hidden while shown.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/hero/hero_popup_abstract.h"

namespace vesk::contents::equipment::ui::hero::card {
class card_abstract;
}

namespace vesk::contents::equipment::ui::hero::hero_manage {

class equipment_panel;

class hero_manage_abstract : public hero_popup_abstract {
 public:
  static constexpr int TUTORIAL_REWARD_BOX = 6;
  static constexpr int TUTORIAL_EQUIPMENT = 13;

  ~hero_manage_abstract() override;
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  void on_touch(int32_t in_inventory_index) override;
  const std::shared_ptr<equipment_panel>& equipment() const { return equipment_; }
  int32_t set_index() const { return equipment_set_index_; }

 protected:
  hero_manage_abstract(int in_type, bool in_is_auto_remove);
  void init_contents() override;
  void complete_init() override;
  int32_t stat_set_index() const override { return equipment_set_index_; }
  double right_panel_edge() const override;
  virtual std::shared_ptr<card::card_abstract> make_card() { return nullptr; }
  // The equipment management panel on the card's right; none in the base.
  virtual std::shared_ptr<equipment_panel> make_equipment_manage() { return nullptr; }
  // Joins the management panel's buttons that show windows to the window's openers: the
  // inventory's bulk sale and disassembly, the recipe page's compose and the item detail's.
  void join_openers();
  // The kind's own step after a hide that took place.
  virtual void after_hide() {}
  int32_t equipment_set_index_ = -1;

 private:
  std::shared_ptr<equipment_panel> equipment_;
};

class hero_manage : public hero_manage_abstract {
 public:
  hero_manage(int in_type, bool in_is_auto_remove) : hero_manage_abstract(in_type, in_is_auto_remove) {}

 protected:
  std::shared_ptr<card::card_abstract> make_card() override;
  // The loadout in force, with the recipe tab.
  std::shared_ptr<equipment_panel> make_equipment_manage() override;
  void after_hide() override;
};

class hero_manage_pvp : public hero_manage_abstract {
 public:
  static constexpr int32_t SET_INDEX_PVP = 3;
  hero_manage_pvp(int in_type, bool in_is_auto_remove) : hero_manage_abstract(in_type, in_is_auto_remove) {}
  // A given argument (an integer or a JSON number) names the loadout.
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;

 protected:
  std::shared_ptr<card::card_abstract> make_card() override;
  // The window's loadout, without the recipe tab.
  std::shared_ptr<equipment_panel> make_equipment_manage() override;
  void after_hide() override;
};

}  // namespace vesk::contents::equipment::ui::hero::hero_manage

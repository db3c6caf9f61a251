#pragma once
// The hero card window (kind 30): the heroine's card with its close button, and beside
// it either her stat panel or the detail of a worn item she touched. Answers the
// reinforcement tutorial's requests for the reinforcement tab and the close button.
// Made on show, disposed after hiding; the stage stays visible behind it.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/hero/hero_popup_abstract.h"

namespace vesk::contents::equipment::ui::detail {
class equipment_detail;
}

namespace vesk::contents::equipment::ui::hero::hero_card {

class hero_card : public hero_popup_abstract {
 public:
  static constexpr int TUTORIAL_REINFORCEMENT = 50;
  static constexpr int STATE_FIND_CLOSE_BTN = 30;
  static constexpr int STATE_FIND_REINFORCEMENT_TAB = 35;

  hero_card(int in_type, bool in_is_auto_remove);
  ~hero_card() override;
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  void on_touch(int32_t in_inventory_index) override;
  void on_tutorial_state(int in_state);
  const std::shared_ptr<detail::equipment_detail>& detail() const { return equipment_; }

 protected:
  void init_contents() override;
  bool add_event() override;
  double right_panel_edge() const override;
  void before_stat_click() override;
  void after_close() override;

 private:
  std::shared_ptr<detail::equipment_detail> equipment_;
};

}  // namespace vesk::contents::equipment::ui::hero::hero_card

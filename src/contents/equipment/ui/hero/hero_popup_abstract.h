#pragma once
// Base of the heroine's windows (the hero card window and the management windows): the
// hero card at the group's origin, the stat panel made beside it at the first stat
// press and toggled after, the refresh on the heroine's "event_refresh", item touches
// from the equipment manager and the layout on "refresh_pos". Made on show, disposed
// after hiding.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::equipment::ui::hero::card {
class card_abstract;
}
namespace vesk::contents::equipment::ui::hero::hero_card {
class stat;
}
namespace vesk::contents::equipment::ui::detail {
class equipment_detail;
}

namespace vesk::contents::equipment::ui::hero {

class hero_popup_abstract : public ::vesk::ui::popup::gpu::popup {
 public:
  ~hero_popup_abstract() override;
  // False without the heroine's table row or saved record (the window then hides).
  bool refresh() override;
  void dispose() override;

  // What the card's stat button runs: ignored while closing; makes and shows the panel
  // on the first press, toggles it after.
  void on_stat_click();
  // A close request: ignored while closing.
  void on_event_hide();
  // An item touched (a negative index is ignored by the callers).
  virtual void on_touch(int32_t in_inventory_index) = 0;

  const std::shared_ptr<card::card_abstract>& get_card() const { return card_; }
  const std::shared_ptr<hero_card::stat>& stat_panel() const { return stat_; }
  double group_width() const { return group_width_; }
  double group_height() const { return group_height_; }

 protected:
  hero_popup_abstract(int in_type, bool in_is_auto_remove, std::string in_atlas_file, std::string in_atlas_folder);
  void init() override;
  void complete_init() override;
  bool set_group_rect() override;
  bool add_event() override;
  bool remove_event() override;
  // Puts the card at the group's origin, joins its styling button to the window's openers
  // and listens for its stat button.
  void set_card(std::shared_ptr<card::card_abstract> in_card);
  void lay_out();
  // Joins the item detail's reinforcement, disassembly and set effect buttons to the
  // window's openers; in_find answers the detail panel as it stands (null before an item
  // is touched).
  void join_detail_openers(std::function<::vesk::contents::equipment::ui::detail::equipment_detail*()> in_find);
  // The loadout whose stats the panel shows.
  virtual int32_t stat_set_index() const { return -1; }
  // The right edge of the panel right of the card while it is visible; negative for none.
  virtual double right_panel_edge() const { return -1; }
  virtual void before_stat_click() {}
  virtual void after_close() {}
  bool is_closing() const { return did_press_close_; }
  void reset_closing() { did_press_close_ = false; }

  std::vector<platform::listener_handle> listeners_;
  std::vector<platform::listener_handle> child_listeners_;

 private:
  std::shared_ptr<card::card_abstract> card_;
  std::shared_ptr<hero_card::stat> stat_;
  std::string atlas_file_;
  std::string atlas_folder_;
  bool did_press_close_ = false;
};

}  // namespace vesk::contents::equipment::ui::hero

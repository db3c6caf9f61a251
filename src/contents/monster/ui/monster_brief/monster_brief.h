#pragma once
// The monster card popup (kind 4): one monster of a list at its level on a card, a side
// panel with all its stats on request, and arrows paging through the list when it holds
// more than one entry. Built on each show, disposed after hiding.
#include <any>
#include <memory>
#include <vector>

#include "obj/team/data/unit_index_lv_data.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::common {
class page_arrow;
}

namespace vesk::contents::monster::ui::monster_brief {

class card;
class stat;

class monster_brief : public ::vesk::ui::popup::gpu::popup {
 public:
  // The card's height less this is the group's height (the card's shadow hangs below).
  static constexpr double GROUP_HEIGHT_TRIM = 70;
  static constexpr double STAT_GAP = 10;

  monster_brief(int in_type, bool in_is_auto_remove);

  // The argument: std::vector<obj::team::data::unit_index_lv_data>, kept when given.
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  const std::shared_ptr<class card>& card() const { return card_; }
  const std::shared_ptr<class stat>& stat() const { return stat_; }
  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return page_arrow_; }
  int shown_index() const { return shown_index_; }
  double group_width() const { return group_width_; }
  double group_height() const { return group_height_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;

 private:
  bool fill();
  void show_contents(int in_index);
  void on_stat_click();
  void on_close();
  void on_refresh_pos();

  std::vector<obj::team::data::unit_index_lv_data> units_;
  int shown_index_ = -1;
  std::shared_ptr<class card> card_;
  std::shared_ptr<class stat> stat_;
  std::shared_ptr<::vesk::ui::common::page_arrow> page_arrow_;
  std::vector<platform::listener_handle> child_listeners_;
  platform::listener_handle refresh_pos_listener_;
};

}  // namespace vesk::contents::monster::ui::monster_brief

#pragma once
// What the PvP window's two blood-tear tabs (the PvP shop, the reset items) share: a row of
// sub tabs, the blood-tear balance at the right (a touch opens popup 131) and under them
// the rows of the selected sub tab scrolling sideways. The first showing selects the first
// sub tab ("all"); the balance follows the player's blood tears while the tab is shown.
// Each tab gives its sub tabs and its list. Owned by the PvP window.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class listh;
}
namespace vesk::ui::common::blood_tear {
class blood_tear_count;
}

namespace vesk::contents::pvp::ui::pvp_select::obj {

class sub_tab_list;

class blood_tear_tab : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1110;
  static constexpr double LIST_HEIGHT = 340;
  // The sub tab the first showing selects.
  static constexpr int TAB_FIRST = 0;

  void init_etc() override;
  bool refresh() override;
  bool set_info(const std::any& in_arg) override;
  void dispose() override;

  int select_tab() const { return select_tab_; }
  const std::shared_ptr<sub_tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count>& blood_tear() const {
    return blood_tear_count_;
  }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 protected:
  using part_abstract::part_abstract;
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  virtual std::shared_ptr<sub_tab_list> make_tabs() = 0;
  virtual std::shared_ptr<::vesk::ui::gpu::list::listh> make_rows(
      std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  // Rebuilds the rows of the selected sub tab.
  void make_list();

 private:
  void on_select(int in_type);

  int select_tab_ = -1;
  std::shared_ptr<sub_tab_list> tab_;
  std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count> blood_tear_count_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle tab_listener_;
  platform::listener_handle wallet_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj

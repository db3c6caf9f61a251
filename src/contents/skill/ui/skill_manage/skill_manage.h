#pragma once
// The right half of both skill homes: a title, the caption of the selected tab, the tab
// bar (owned skills, skill shop, skill reset), one page per tab in the same place, and
// the close button (sends "event_hide"). The set index is handed to the owned page only.
// Built and owned by the home.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/manage_panel.h"
#include "ui/common/tab/manage_tab_list.h"

namespace vesk::platform {
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::skill::ui::skill_manage {

// The tabs and their bar are the shared manage ones.
using tab_item = ::vesk::ui::common::tab::manage_tab;
using tab_list = ::vesk::ui::common::tab::manage_tab_list;

class skill_manage : public ::vesk::ui::common::manage_panel {
 public:
  static constexpr double WIDTH = 713;
  static constexpr double HEIGHT = 680;
  static constexpr double PAGE_Y = 128;

  skill_manage(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index)
      : manage_panel(in_atlas), set_index_(in_set_index) {}
  void build();
  // Refills the owned page while it is the current one.
  bool refresh_have();
  ::vesk::ui::common::part_abstract* page(int in_type) const { return part(in_type); }
  ::vesk::ui::common::part_abstract* current_page() const { return current_part(); }
  std::shared_ptr<tab_list> tabs() const { return std::static_pointer_cast<tab_list>(tab_list_); }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  int32_t set_index() const { return set_index_; }
  void dispose() override;

 protected:
  // The caption of the selected tab.
  void on_part_shown(int in_type) override;

 private:
  int32_t set_index_;
  std::shared_ptr<platform::text_field> txt_name_;
};

}  // namespace vesk::contents::skill::ui::skill_manage

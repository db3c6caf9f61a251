#pragma once
// The right half of the artifact home: a title, the tab bar (level-up of the owned
// artifacts, the ruby shop, the reset), one part per tab in the same place, and the close
// button (sends "event_hide"). Answers the artifact tutorial's requests for its tabs and
// its close button. Built and owned by the home.
#include <memory>
#include <string>

#include "ui/common/manage_panel.h"
#include "ui/common/tab/manage_tab_list.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::artifact::ui::artifact_manage {

// The tabs and their bar are the shared manage ones.
using tab_item = ::vesk::ui::common::tab::manage_tab;
using tab_list = ::vesk::ui::common::tab::manage_tab_list;

class manage : public ::vesk::ui::common::manage_panel {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 640;
  static constexpr double PART_X = 20;
  static constexpr double PART_Y = 124;

  explicit manage(std::shared_ptr<platform::texture_atlas> in_atlas) : manage_panel(std::move(in_atlas)) {}
  void build();
  // Refills the current part.
  bool refresh();
  std::shared_ptr<tab_list> tabs() const { return std::static_pointer_cast<tab_list>(tab_list_); }

 protected:
  // The frame lets taps through.
  std::shared_ptr<platform::image> frame_img(const std::string& in_name, double in_x, double in_y, double in_w,
                                             double in_h) override;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage

#pragma once
// The ranking popup (kind 59): the five server boards and the hall of fame on six tabs.
// Every opening builds its boards anew, so each board asks the server again on its first
// show. Made on show by the popup manager and disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::ranking::ui {

namespace tab {
class tab_list;
}

class ranking : public ::vesk::ui::common::tab::tab_popup<tab::tab_list> {
 public:
  static constexpr double WIDTH = 1200;
  static constexpr double HEIGHT = 680;
  static constexpr double PART_X = 37;
  static constexpr double PART_Y = 136;

  ranking(int in_type, bool in_is_auto_remove);
  ~ranking() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override { return true; }
  void dispose() override;

  // The part of a tab kind (0 to 5, and 6 for the milestone rewards, which this popup
  // never asks for); null for another kind.
  static std::shared_ptr<::vesk::ui::common::part_abstract> make_part(
      int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_select(int in_type) override;
  std::shared_ptr<platform::image> img_line_;
};

}  // namespace vesk::contents::ranking::ui

#pragma once
// The arena help (popup kind 129): the rules with the score changes, and the season
// rewards by rank, on two tabs; every opening starts on the rules. It only shows. Made
// on show by the popup manager and disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::pvp::ui::pvp_help {

namespace tab {
class tab_list;
}

class pvp_help : public ::vesk::ui::common::tab::tab_popup<tab::tab_list> {
 public:
  static constexpr double WIDTH = 900;
  static constexpr double HEIGHT = 640;
  static constexpr double PART_X = 30;
  static constexpr double PART_Y = 140;

  pvp_help(int in_type, bool in_is_auto_remove);
  ~pvp_help() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override { return true; }
  void dispose() override;

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_select(int in_type) override;
  std::shared_ptr<platform::image> img_pvp_;
  std::shared_ptr<platform::image> img_line_;
};

}  // namespace vesk::contents::pvp::ui::pvp_help

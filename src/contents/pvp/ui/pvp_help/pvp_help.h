#pragma once
// The arena help (popup kind 129): the rules with the score changes, and the season
// rewards by rank, on two tabs; every opening starts on the rules. It only shows. Made
// on show by the popup manager and disposed after hiding.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/tab/tab_parts.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}

namespace vesk::contents::pvp::ui::pvp_help {

namespace tab {
class tab_list;
}

class pvp_help : public ::vesk::ui::popup::gpu::popup {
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
  void on_close();

  std::shared_ptr<::vesk::ui::common::part_abstract> part(int in_type) const { return parts_.part(in_type); }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_part() const { return parts_.current(); }
  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_select(int in_type);
  std::shared_ptr<platform::image> img_pvp_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<tab::tab_list> tab_list_;
  ::vesk::ui::common::tab::tab_parts<::vesk::ui::common::part_abstract> parts_;
  platform::listener_handle tab_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_help

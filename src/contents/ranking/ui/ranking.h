#pragma once
// The ranking popup (kind 59): the five server boards and the hall of fame on six tabs.
// Every opening builds its boards anew, so each board asks the server again on its first
// show. Made on show by the popup manager and disposed after hiding.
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

namespace vesk::contents::ranking::ui {

namespace tab {
class tab_list;
}

class ranking : public ::vesk::ui::popup::gpu::popup {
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
  void on_close();

  std::shared_ptr<::vesk::ui::common::part_abstract> part(int in_type) const { return parts_.part(in_type); }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_part() const { return parts_.current(); }
  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

  // The part of a tab kind (0 to 5, and 6 for the milestone rewards, which this popup
  // never asks for); null for another kind.
  static std::shared_ptr<::vesk::ui::common::part_abstract> make_part(
      int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_select(int in_type);
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<tab::tab_list> tab_list_;
  ::vesk::ui::common::tab::tab_parts<::vesk::ui::common::part_abstract> parts_;
  platform::listener_handle tab_listener_;
};

}  // namespace vesk::contents::ranking::ui

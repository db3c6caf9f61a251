#pragma once
// The dungeon selection popup (kind 51): a bar of four tabs over one page per tab
// (infinity tower, normal dungeons, special dungeons, expeditions). Disposed after every
// hide and built anew on the next show, so each opening starts on the requested tab
// (tab 0 without one). Owned by the popup manager.
#include <any>
#include <map>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class part_abstract;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select {

class tab_list;

class dungeon_select : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1170;
  static constexpr double HEIGHT = 690;

  dungeon_select(int in_type, bool in_is_auto_remove);

  // The argument, when given, is the tab type (an int).
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<tab_list>& tabs() const { return tab_list_; }
  std::shared_ptr<::vesk::ui::common::part_abstract> page(int in_type) const;
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_page() const { return current_page_; }
  int requested_tab() const { return requested_tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_select(const platform::common_event& in_event);
  void on_close();

  std::shared_ptr<tab_list> tab_list_;
  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_note_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> pages_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_page_;
  platform::listener_handle tab_listener_;
  int requested_tab_ = -1;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select

#pragma once
// The event gift popups, one design for five events (kinds 96 new year, 102 the
// community's 10000 members, 108 story, 112 fan art, 115 top ranking) that differ only in
// their texts. Shown with the take-mode flag (a bool; none keeps the last one, false at
// first): in take mode the help text says the gift was received and the button closes;
// otherwise the button leads to the message box (the event window's tab 3). A tap outside
// does nothing. Built on each show, disposed after hiding.
#include <any>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::event::ui::event_gift {

class event_gift : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 460;
  // The window the action button opens outside take mode: the event window on its message
  // tab (event_manager::show_event).
  static constexpr unsigned ACTION_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EVENT;
  // The events window's tab the action opens on, and the name the action's join goes by.
  static constexpr int ACTION_TAB = 3;
  static constexpr const char* ACTION_JOIN = "action";
  // The text keys of one kind.
  struct texts_of {
    unsigned kind;
    const char* title;
    const char* desc;
    const char* take;
    const char* make;
  };
  static const texts_of* texts_for(unsigned in_kind);

  event_gift(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;
  void on_action();
  void on_close();

  bool is_take() const { return is_take_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_action() const { return btn_action_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  bool is_take_ = false;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_gift_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<platform::text_field> txt_gift_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_action_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::event::ui::event_gift

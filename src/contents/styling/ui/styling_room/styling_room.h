#pragma once
// The styling room (popup kind 100): every costume as a cell with its name and a preview
// of the heroine wearing it; owned costumes get Equip or Unequip. The cells follow the
// equipment service's "equip" events of the heroine.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::styling::ui::styling_room {

class list;

class styling_room : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 860;
  static constexpr double HEIGHT = 640;
  static constexpr double LIST_Y = 130;

  styling_room(int in_type, bool in_is_auto_remove);
  ~styling_room() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();

  std::shared_ptr<list> grid() const;
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool refresh() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle equip_listener_;
};

}  // namespace vesk::contents::styling::ui::styling_room

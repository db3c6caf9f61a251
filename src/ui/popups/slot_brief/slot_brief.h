#pragma once
// The shell of the windows that show one held thing in a slot (a berry, a boss material):
// the ingredient brief's background and slot frame, the close button at the top right,
// and the index of the thing shown. A derived window adds its picture and texts in
// init_contents after init_shell and fills them in refresh.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
}  // namespace vesk::platform

namespace vesk::ui::popups::slot_brief {

class slot_brief : public popup::gpu::popup {
 public:
  ~slot_brief() override;

  void on_close();
  int32_t index() const { return index_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  slot_brief(int in_type, bool in_is_auto_remove, double in_width, double in_height, double in_slot, double in_slot_y);

  // The loading circle, then the ingredient brief's atlas and init_contents.
  void init() override;
  // The group, the background, the slot frame centred at the slot's top and the close
  // button.
  void init_shell();
  // Shows the window and fills it; a window with nothing to show hides again at once and
  // answers false.
  bool show_refreshed(const std::any& in_arg);
  // Lets go of the shell's parts; the derived dispose calls it before popup::dispose.
  void dispose_shell();

  double slot_x() const { return (width_ - slot_) / 2; }

  int32_t index_ = -1;
  const double width_;
  const double height_;
  const double slot_;
  const double slot_y_;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::ui::popups::slot_brief

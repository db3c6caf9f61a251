#pragma once
// The frame of the pet feature's yes/no questions: a popup with a yes button at the
// bottom left and a no button at the bottom right (the atlas's "btn_yes" and "btn_no",
// or a green and a red stand-in), made on show and disposed after hiding. A tap on
// either runs on_yes or on_no; close_once closes the popup with a click sound, once.
// Each question adds its texts and what its answers do.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pet::contents {

class yes_no_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr int BTN_W = 170;
  static constexpr int BTN_H = 50;

  ~yes_no_popup() override;

  virtual void on_yes() = 0;
  virtual void on_no() = 0;
  void dispose() override;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_yes() const { return btn_yes_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_no() const { return btn_no_; }

 protected:
  yes_no_popup(int in_type, bool in_is_auto_remove);
  // The two buttons along the bottom of a popup that size.
  void init_yes_no(double in_width, double in_height);
  // Shows the popup and fills it; a refresh that fails hides it again (false).
  bool show_filled(const std::any& in_arg);
  // The first answer plays the click and hides the popup; later ones do nothing.
  void close_once();

  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_yes_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_no_;
};

}  // namespace vesk::contents::pet::contents

#pragma once
// The generic message box (kind 2): html title and message with none, one or two of the
// yes, no and confirm buttons, each with an optional callback. A pressed button starts
// the hide and then runs its callback; a one-button box runs its callback on any other
// close too, once the fade ends; a two-button box closed another way runs none. Made by
// the popup factory, disposed after each hide; callers use popup_manager's shortcut.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "ui/popup/gpu/common_popup_data.h"
#include "ui/popups/common/obj/common_frame_abstract.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::common {

class common_popup : public obj::common_frame_abstract {
 public:
  static constexpr unsigned BTN_OK = 0;
  static constexpr unsigned BTN_CANCEL = 1;
  static constexpr unsigned BTN_CONFIRM = 2;

  ~common_popup() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  // The button of an index (0 yes, 1 no, 2 confirm; null before the build).
  std::shared_ptr<util::gpu::text_button> btn(unsigned in_index) const {
    return in_index < btns_.size() ? btns_[in_index] : nullptr;
  }
  const std::shared_ptr<util::gpu::text_button>& btn_left() const { return btn_left_; }
  const std::shared_ptr<util::gpu::text_button>& btn_right() const { return btn_right_; }
  double pos_left() const { return pos_left_; }
  double pos_center() const { return pos_center_; }
  double pos_right() const { return pos_right_; }

 protected:
  common_popup(int in_type, bool in_is_auto_remove);
  void init_contents() override;
  void complete_init() override;
  void onHide() override;

 private:
  void set_btn();
  void click_btn(unsigned in_index);
  std::size_t btn_count() const { return data_ ? data_->btn_data_vec.size() : 0; }

  std::optional<ui::popup::gpu::common_popup_data> data_;
  std::array<std::shared_ptr<util::gpu::text_button>, 3> btns_;
  std::shared_ptr<util::gpu::text_button> btn_left_;
  std::shared_ptr<util::gpu::text_button> btn_right_;
  std::function<void()> callback_left_;
  std::function<void()> callback_right_;
  double pos_left_ = 0;
  double pos_center_ = 0;
  double pos_right_ = 0;
  bool did_use_callback_ = false;
};

}  // namespace vesk::ui::popups::common

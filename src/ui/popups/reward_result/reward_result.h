#pragma once
// The reward result (kind 56): a title and one row per reward just received, in a
// vertical recycling list that scrolls, with a confirm button; only the button and the
// back key close it. The argument is {"title", "reward": [...]}: each entry a reward
// record {"t", "i", "v"} (shown with the reward's display text) or a ready text.
#include <memory>
#include <string>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common {
class list_obj;
}

namespace vesk::ui::popups::reward_result {

class reward_result : public ui::popup::gpu::popup {
 public:
  static constexpr unsigned ROW_SLOTS = 12;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // The texts of the rows, in list order.
  const std::vector<std::string>& rows() const { return reward_vec_; }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  reward_result(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  void onHide() override;

 private:
  void make_list();

  std::string str_title_;
  bool has_list_ = false;
  std::vector<std::string> reward_vec_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<util::gpu::text_button> btn_confirm_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
};

}  // namespace vesk::ui::popups::reward_result

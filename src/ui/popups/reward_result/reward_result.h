#pragma once
// The reward result (kind 56): a title and one text line per reward just received, with
// a confirm button; only the button and the back key close it.
// TODO: the rows take the reward service's records (reward_data, with its display text)
// and sit in a vertical recycling list with a scroll decorator once those exist; until
// then the argument's "reward" is the list of display texts, drawn in a clipped area.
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

namespace vesk::ui::popups::reward_result {

class reward_result : public ui::popup::gpu::popup {
 public:
  static constexpr int ROW_SLOTS = 13;
  static constexpr double ROW_HEIGHT = 34;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  const std::vector<std::shared_ptr<platform::text_field>>& rows() const { return row_vec_; }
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
  std::shared_ptr<platform::display_object_container> list_;
  std::vector<std::shared_ptr<platform::text_field>> row_vec_;
};

}  // namespace vesk::ui::popups::reward_result

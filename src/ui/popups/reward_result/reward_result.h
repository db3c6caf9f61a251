#pragma once
// The reward result (kind 56): a title and one row per reward just received, in a
// vertical recycling list that scrolls, with a confirm button; only the button and the
// back key close it. The argument is an `argument`: the title and the reward records
// themselves, each shown with the reward service's display text of the record; a JSON
// {"title", "reward": [...]} with ready texts or records {"t", "i", "v"} is taken too.
#include <any>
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

  // The title and the list of reward records, each held as the reward service hands it
  // over (the records themselves, with any prepared item they carry).
  struct argument {
    std::string title;
    std::vector<std::any> reward;
  };

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // The texts of the rows, in list order.
  const std::vector<std::string>& rows() const { return reward_vec_; }
  // The records shown (empty for a list of ready texts or JSON records).
  const std::vector<std::any>& records() const { return records_; }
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
  std::vector<std::any> records_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<util::gpu::text_button> btn_confirm_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
};

}  // namespace vesk::ui::popups::reward_result

#pragma once
// The 30-day period goods popup (kind 90): the day of the period, what the package pays
// and which payments belong to every day (star stones, rubies) and which only to the
// first (the free pet, grey from day 2). A day below 1 shows nothing.
// The rows are the period goods' rewards as the shop service lists them.
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::popups::goods_period_reward {

class goods_period_reward : public ui::popup::gpu::popup {
 public:
  static constexpr uint32_t TXT_COLOR_CURRENT = 0x17CCC7;
  static constexpr uint32_t TXT_COLOR_PASSED = 0x999999;
  struct reward_row {
    int type;
    double amount;
    std::shared_ptr<platform::text_field> txt;
  };

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  int day() const { return day_; }
  const std::vector<reward_row>& rows() const { return row_vec_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 protected:
  goods_period_reward(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  int day_ = -1;
  std::vector<reward_row> row_vec_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::ui::popups::goods_period_reward

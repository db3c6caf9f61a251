#pragma once
// The arena season reward popup (kind 130): the blood tears granted for the last season
// with that season's score, rank, wins and losses. The reward is in the wallet already;
// closing changes nothing. Disposed after closing.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pvp::ui::pvp_reward_take {

class pvp_reward_take : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 480;

  pvp_reward_take(int in_type, bool in_is_auto_remove);

  // The argument: {"reward", "score", "rank", "win", "lose"} (nlohmann::json).
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_confirm();

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<platform::text_field>& txt_record() const { return txt_record_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  bool refresh() override;

  double reward_ = 0;
  int32_t score_ = -1;
  int32_t rank_ = -1;
  int32_t win_ = -1;
  int32_t lose_ = -1;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<platform::text_field> txt_record_title_;
  std::shared_ptr<platform::text_field> txt_record_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace vesk::contents::pvp::ui::pvp_reward_take

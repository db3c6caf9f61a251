#pragma once
// The arena result popup (kind 128): win or loss (by the score change), the new score
// with its change, the new rank and the opponent's name. Closing it leaves the battle
// for the world. Disposed after closing.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pvp::ui::pvp_result {

namespace obj {
class pvp_result_rank;
}

class pvp_result : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 620;
  static constexpr double HEIGHT = 440;

  pvp_result(int in_type, bool in_is_auto_remove);

  // The argument: {"score", "score_diff", "rank", "enemy_name"} (nlohmann::json).
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_confirm();

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_result() const { return txt_result_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  // The note that the fight ran to its time limit (empty otherwise).
  const std::shared_ptr<platform::text_field>& txt_time_up() const { return txt_time_up_; }
  const std::shared_ptr<obj::pvp_result_rank>& rank_row() const { return rank_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  void init() override;
  void init_contents() override;
  void onHide() override;

 private:
  bool refresh() override;

  int32_t score_ = -1;
  int32_t score_diff_ = -1;
  int32_t rank_value_ = -1;
  std::string enemy_name_;
  bool is_time_up_ = false;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_result_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_time_up_;
  std::shared_ptr<obj::pvp_result_rank> rank_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace vesk::contents::pvp::ui::pvp_result

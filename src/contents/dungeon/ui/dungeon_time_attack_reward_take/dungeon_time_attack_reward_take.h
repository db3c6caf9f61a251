#pragma once
// The time attack's weekly payment notice (kind 120, on the notice layer above every
// other window): the finished week's distance and the rebirth points it paid. Opened by
// the week end with {"record", "reward_value"}; closed by its confirm button or the back
// key, never by a tap outside. Disposed after closing.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward_take {

class dungeon_time_attack_reward_take : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 440;
  static constexpr int PAY_TYPE_REBIRTH_POINT = 3;

  dungeon_time_attack_reward_take(int in_type, bool in_is_auto_remove);

  // The argument: {"record": int, "reward_value": number} (nlohmann::json); kept for
  // the show without argument.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_confirm();

  int record() const { return record_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_record() const { return txt_record_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  bool refresh() override;

  int record_ = -1;
  double reward_value_ = 0;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_record_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward_take

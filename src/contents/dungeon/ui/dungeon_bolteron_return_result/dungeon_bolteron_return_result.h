#pragma once
// The bolteron return result popup (kind 110): the soul stones a return has just paid,
// opened with the amount by popup 109 in the world or by the world after a return made
// in the dungeon. Without an amount of 1 or more it closes at once, unseen.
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

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj {
class return_reward;
}

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return_result {

using return_slot = dungeon_bolteron_return::obj::return_reward;

class dungeon_bolteron_return_result : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 400;

  dungeon_bolteron_return_result(int in_type, bool in_is_auto_remove);

  // The argument: the amount paid (int).
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_confirm();

  int32_t amount() const { return amount_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<return_slot>& reward() const { return reward_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  bool refresh_contents();

  int32_t amount_ = 0;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<return_slot> reward_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return_result

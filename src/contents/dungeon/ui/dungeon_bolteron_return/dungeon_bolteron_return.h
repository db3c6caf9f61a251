#pragma once
// The bolteron return popup (kind 109): the reserve of soul stones banked by the climb,
// the returns made so far and the rule, with the return and the doubled return for star
// stones. Opened from the bolteron HUD's return button, the pause menu in the bolteron
// dungeon and the world after a finished climb. A confirmed return covers the screen with
// a white curtain and goes to the world, where popup 110 shows what it paid.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return {

namespace obj {
class return_reward;
class return_x2_btn;
}  // namespace obj

class dungeon_bolteron_return : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 620;
  static constexpr double HEIGHT = 520;
  // The lowest current level of the climb at which the return is offered.
  static constexpr int RETURN_ENABLE_LV = 2;

  dungeon_bolteron_return(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();
  void on_return();
  void on_return_x2();
  bool is_x2() const { return is_x2_; }

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_total() const { return txt_total_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<obj::return_reward>& reward() const { return reward_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_return() const { return btn_return_; }
  const std::shared_ptr<obj::return_x2_btn>& btn_x2() const { return btn_x2_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool hide(bool in_use_tween = true) override;

 private:
  void refresh_contents();
  void confirm(bool in_is_x2);
  void do_return();
  void after_curtain();
  void go_world();

  bool is_x2_ = false;
  // From a paid return until its last step: no request closes the popup meanwhile.
  bool is_returning_ = false;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_dungeon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_total_;
  std::shared_ptr<platform::text_field> txt_desc_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<obj::return_reward> reward_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_return_;
  std::shared_ptr<obj::return_x2_btn> btn_x2_;
  std::shared_ptr<::vesk::logic::util::timeout_obj> timeout_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return

/*
 * Declares a container that is made through create, refilled through set_info and shown or hidden
 * without being rebuilt. The buttons lead to on_confirm and on_enter, which share one click flag.
 */
#pragma once
// The layout of popup 53 for one daily reward: the dungeon, the reward and, where the
// player may leave the current stage, a button that enters that expedition's watch stage.
// Owned by reward_daily.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::obj::reward::logic {
class reward_dungeon_data;
}

namespace vesk::contents::expedition::ui {
namespace pic_reward {
class pic_reward;
}

namespace reward_daily {

class type_single : public platform::display_object_container {
 public:
  static std::shared_ptr<type_single> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                             std::function<void()> in_on_close);

  // Returns false and changes nothing for a null record. Otherwise it also re-arms both buttons.
  bool set_info(const obj::reward::logic::reward_dungeon_data* in_data);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void on_confirm();
  // Does not call the close callback; it hides the popups itself.
  void on_enter();
  void dispose() override;

  // Turns false after an accepted click as well as in a dungeon stage.
  bool can_enter() const;
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }

 protected:
  type_single() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  double width_ = 0;
  // Remembered from the last accepted record, since on_enter gets no argument; -1 until then.
  int32_t dungeon_index_ = -1;
  // Set by the first accepted click on either button and cleared by set_info.
  bool did_click_ = false;
  std::function<void()> on_close_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<pic_reward::pic_reward> pic_reward_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
};

}  // namespace reward_daily
}  // namespace vesk::contents::expedition::ui

/*
 * Holds the popup's layout and the state behind one shown result. reward_ and grade_ come from
 * show's argument, while next_box_ and reward_pic_ are derived from them on each fill by set_info.
 * dispose drops the records and sets the grade back to -1.
 */
#pragma once
// The result of opening boxes that gave one reward (popup kind 38): the box, the reward's
// picture and text, and a button that opens the next ready box of the same grade in place.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/reward_box/ui/obj/box_popup.h"

namespace vesk::obj::reward::logic {
class reward_data;
}
namespace vesk::contents::reward_box::logic::info {
class reward_box_info;
}

namespace vesk::contents::reward_box::ui::reward_box_reward {

class reward_box_reward : public obj::box_popup {
 public:
  static constexpr double WIDTH = 500;
  static constexpr double HEIGHT = 380;
  static constexpr double BOX_W = 103;
  static constexpr double BOX_H = 102;
  static constexpr double SLOT = 110;
  static constexpr double BTN_W = 180;
  static constexpr double BTN_H = 54;
  // 380 - 54 - 30 = 296, which leaves 30 below the buttons.
  static constexpr double BTN_Y = HEIGHT - BTN_H - 30;

  reward_box_reward(int in_type, bool in_is_auto_remove)
      : box_popup(in_type, in_is_auto_remove, "reward_box_brief", WIDTH, HEIGHT) {}

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_confirm();
  void on_next();

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_next() const { return btn_next_; }
  const std::shared_ptr<platform::display_object_container>& reward_pic() const { return reward_pic_; }
  const std::shared_ptr<logic::info::reward_box_info>& next_box() const { return next_box_; }
  int32_t grade() const { return grade_; }

 protected:
  void init_contents() override;

 private:
  // Returns false, changing nothing, without a reward or when the popup is unbuilt or disposed.
  bool set_info();
  void on_tutorial_state(int in_type) override;

  std::shared_ptr<::vesk::obj::reward::logic::reward_data> reward_;
  int32_t grade_ = -1;
  // Null when no box of the grade is ready; that hides the next button and makes on_next return
  // early.
  std::shared_ptr<logic::info::reward_box_info> next_box_;
  // Null when the factory has no picture for the reward's type.
  std::shared_ptr<platform::display_object_container> reward_pic_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_next_;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_reward

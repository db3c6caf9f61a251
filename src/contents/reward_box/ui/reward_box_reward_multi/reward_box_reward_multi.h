#pragma once
// The result of opening boxes that gave several rewards (popup kind 45): the box and a
// scrolling list of the rewards, merged by kind (each equipment piece on its own row).
// The box stands on its slot frame, between the title and the list.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/reward_box/ui/obj/box_popup.h"

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::ui::reward_box_reward_multi {

namespace list {
class list;
}

class reward_box_reward_multi : public obj::box_popup {
 public:
  static constexpr double WIDTH = 540;
  static constexpr double HEIGHT = 520;
  static constexpr double BOX = 63;
  static constexpr double BOX_Y = 58;
  // The slot frame behind the box, the box centred on it.
  static constexpr double SLOT = 71;
  static constexpr double LIST_Y = 130;
  static constexpr double BTN_W = 180;
  static constexpr double BTN_H = 54;
  using reward_list = std::vector<std::shared_ptr<::vesk::obj::reward::logic::reward_data>>;

  reward_box_reward_multi(int in_type, bool in_is_auto_remove)
      : box_popup(in_type, in_is_auto_remove, "reward_box_reward", WIDTH, HEIGHT) {}

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;

  // The received list merged: equipment always on rows of their own, other rewards of the
  // same type and index summed; the received list is not changed.
  static reward_list merge(const reward_list& in_received);

  const reward_list& merged() const { return merged_; }
  std::shared_ptr<list::list> rows() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  void init_contents() override;
  void complete_init() override;

 private:
  reward_list received_;
  reward_list merged_;
  int32_t grade_ = -1;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_reward_multi

#pragma once
// The detail of one box still counting down (popup kind 29), opened from the inventory
// with the box's inventory index: the time left, the advert that takes 30 minutes off and
// the opening at once for star stones. It closes by itself once the box is gone or ready.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/reward_box/ui/obj/box_popup.h"
#include "contents/reward_box/ui/obj/star_stone_price.h"

namespace vesk::contents::reward_box::ui::reward_box_brief {

class reward_box_brief : public obj::box_popup {
 public:
  static constexpr double WIDTH = 500;
  static constexpr double HEIGHT = 400;
  static constexpr double BOX = 103;
  static constexpr double BTN_W = 200;
  static constexpr double BTN_H = 54;

  reward_box_brief(int in_type, bool in_is_auto_remove)
      : box_popup(in_type, in_is_auto_remove, "reward_box_brief", WIDTH, HEIGHT) {}

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  bool refresh() override;
  void on_ad();
  void on_direct_open();
  void on_tick() override;

  int32_t index() const { return index_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_ad() const { return btn_ad_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_direct_open() const { return btn_direct_open_; }
  const std::shared_ptr<platform::image>& img_price() const { return price_.icon; }
  const std::shared_ptr<platform::text_field>& txt_price() const { return price_.amount; }
  // The price the direct-open button shows.
  double cost() const { return cost_; }
  const std::shared_ptr<platform::text_field>& txt_sub() const { return txt_sub_; }

 protected:
  void init_contents() override;

 private:
  // The header line about the advert, or that this device shows none.
  static std::string advert_help();
  void direct_open();
  void on_tutorial_state(int in_type) override;

  int32_t index_ = -1;
  double cost_ = -1;
  bool is_used_ = false;
  std::shared_ptr<platform::text_field> txt_sub_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_ad_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_direct_open_;
  obj::star_stone_price price_;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_brief

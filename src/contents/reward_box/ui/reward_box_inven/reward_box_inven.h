#pragma once
// The reward box inventory (popup kind 18): all 120 slots as a scrolling grid, the count
// against the capacity, the purchase of six more slots, the open-all buttons of grades D
// and C and the close button. Opened from the lobby menu and the battle HUD's box button.
#include <any>
#include <memory>

#include "contents/reward_box/ui/obj/box_popup.h"
#include "contents/reward_box/ui/obj/star_stone_price.h"

namespace vesk::contents::reward_box::ui::reward_box_inven {

namespace list {
class list;
}

class reward_box_inven : public obj::box_popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 620;
  static constexpr double LIST_Y = 210;
  static constexpr double LIST_W = 6 * 73 + 5 * 6;
  static constexpr double BTN_H = 44;

  reward_box_inven(int in_type, bool in_is_auto_remove)
      : box_popup(in_type, in_is_auto_remove, "reward_box_inven", WIDTH, HEIGHT) {}

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  bool set_info();
  void on_close() override;
  void on_add_max_count();
  void on_open_all(int32_t in_grade);
  void on_tick() override;

  std::shared_ptr<list::list> grid() const;
  // The box of the row whose picture was tapped last (-1: none yet), which the brief's join
  // gives the brief.
  int32_t tapped_box() const { return tapped_box_; }
  void set_tapped_box(int32_t in_index) { tapped_box_ = in_index; }
  const std::shared_ptr<platform::text_field>& txt_capacity() const { return txt_capacity_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_add_max_count() const { return btn_add_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_open_all_d() const { return btn_open_d_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_open_all_c() const { return btn_open_c_; }
  const std::shared_ptr<platform::image>& img_add_price() const { return price_.icon; }
  const std::shared_ptr<platform::text_field>& txt_add_price() const { return price_.amount; }
  const std::shared_ptr<platform::image>& img_open_all_d() const { return img_open_d_; }
  const std::shared_ptr<platform::image>& img_open_all_c() const { return img_open_c_; }

 protected:
  void init_contents() override;
  void complete_init() override;

 private:
  void on_tutorial_state(int in_type) override;
  void check_tutorial();

  std::shared_ptr<platform::text_field> txt_help1_;
  std::shared_ptr<platform::text_field> txt_help2_;
  std::shared_ptr<platform::text_field> txt_capacity_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_add_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_open_d_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_open_c_;
  obj::star_stone_price price_;
  std::shared_ptr<platform::image> img_open_d_;
  std::shared_ptr<platform::image> img_open_c_;
  platform::listener_handle refresh_listener_;
  int32_t tapped_box_ = -1;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_inven

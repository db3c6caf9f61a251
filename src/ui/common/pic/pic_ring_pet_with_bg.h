#pragma once
// A ring pet's grade icon (box 70 x 70 at (9, 17)) on the item background (box 89 x 102),
// with the unique symbol and a 0.6 s fade-in reveal that ends with "show_ani_complete".
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::ui::common::pic {

class pic;

class pic_ring_pet_with_bg : public platform::display_object_container {
 public:
  // The item background's box.
  static constexpr double WIDTH = 89;
  static constexpr double HEIGHT = 102;
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";
  static constexpr double SHOW_ANI_TIME = 0.6;
  static constexpr int GRADE_UNIQUE = 1;
  static constexpr int ABILITY_LEVEL = 5;

  static std::shared_ptr<pic_ring_pet_with_bg> create();

  bool set_info(int in_ring_pet_index, int in_grade, bool in_is_enable_ability);
  void hidden_for_ani();
  void show_ani();
  void set_touchable(bool in_v);
  int ring_pet_index() const { return ring_pet_index_; }
  const std::shared_ptr<pic>& bg() const { return bg_; }
  const std::shared_ptr<pic>& icon() const { return icon_; }
  const std::shared_ptr<pic>& symbol() const { return symbol_; }
  // The grade icon of the "common" atlas (grade 1 changes its look from level 5).
  static std::shared_ptr<platform::texture> get_icon_tex(int in_grade, int in_level);
  void dispose() override;

 protected:
  pic_ring_pet_with_bg() = default;

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void build();
  void on_icon_loaded();
  void try_reveal();

  std::shared_ptr<pic> bg_;
  std::shared_ptr<pic> icon_;
  std::shared_ptr<pic> symbol_;
  int ring_pet_index_ = -1;
  bool is_ani_asked_ = false;
  bool is_loaded_ = false;
};

}  // namespace vesk::ui::common::pic

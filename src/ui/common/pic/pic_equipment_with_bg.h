#pragma once
// The square item picture of the equipment screens: the item's picture (70 x 70 at
// (9, 17)) on the equipment frame (89 x 102), a grade symbol for A and SET items and,
// for the special armours, a set symbol loaded from the content folder. It can be made
// transparent and then revealed with a 0.6 s fade that ends with "show_ani_complete".
// Its parent owns it; it owns its four picture widgets.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::common::pic {

class pic;

class pic_equipment_with_bg : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";
  static constexpr double SHOW_ANI_TIME = 0.6;
  static constexpr int GRADE_A = 3;
  static constexpr int GRADE_SET = 4;

  static std::shared_ptr<pic_equipment_with_bg> create();

  // Keeps the equipment index, then sets the picture, the grade symbol and the set symbol.
  bool set_info(int32_t in_equipment_index, int32_t in_equipment_base_index, int32_t in_grade);
  // Asks for the reveal: true when it starts now, false when it waits for the picture.
  bool show_ani();
  // Picture and symbols fully transparent, the frame untouched; false once disposed.
  bool hidden_for_ani();
  // The widget's touchability, passed on to the frame (the pictures never take taps).
  void set_touchable(bool in_v);

  int32_t equipment_index() const { return equipment_index_; }
  bool is_loaded() const { return is_loaded_; }
  bool is_ani() const { return is_ani_; }
  const std::shared_ptr<pic>& pic_bg() const { return pic_bg_; }
  const std::shared_ptr<pic>& pic_item() const { return pic_; }
  const std::shared_ptr<pic>& pic_grade() const { return pic_grade_; }
  const std::shared_ptr<pic>& pic_symbol() const { return pic_symbol_; }

  void dispose() override;

 protected:
  pic_equipment_with_bg() = default;

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void build();
  void set_pic(int32_t in_base_index);
  void set_grade(int32_t in_grade);
  void set_symbol(int32_t in_equipment_index);
  void on_pic_loaded();
  void start_ani();
  void stop_tweens();

  std::shared_ptr<pic> pic_bg_;
  std::shared_ptr<pic> pic_;
  std::shared_ptr<pic> pic_grade_;
  std::shared_ptr<pic> pic_symbol_;
  bool is_loaded_ = false;
  bool is_ani_ = false;
  int32_t equipment_index_ = -1;
};

}  // namespace vesk::ui::common::pic

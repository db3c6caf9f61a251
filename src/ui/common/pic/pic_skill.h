#pragma once
// A skill's picture (box 104 x 103, touchable) with its passive label, or the empty-slot
// picture of the slot it was made for.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::logic::services {
struct skill_picture;
}

namespace vesk::ui::common::pic {

class pic;

class pic_skill : public platform::display_object_container {
 public:
  static constexpr int SLOT_MONSTER = 2;

  static std::shared_ptr<pic_skill> create(int in_slot_index = -1);

  // Looks the skill up; a skill without record gives the empty look and false.
  bool set_info(int in_skill_index, bool in_show_passive);
  bool set_info_using_data(const logic::services::skill_picture* in_data, bool in_show_passive);
  bool reset();
  bool reset_loading();
  double width() const { return 104; }
  double height() const { return 103; }
  void set_touchable(bool in_v);
  int slot_index() const { return slot_index_; }
  const std::shared_ptr<pic>& get_pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_passive() const { return txt_passive_; }
  // The empty-slot picture: the monster-skill slot has its own.
  static std::string get_empty_img_path(int in_slot_index);
  void dispose() override;

 protected:
  explicit pic_skill(int in_slot_index);

 private:
  void build();

  std::shared_ptr<pic> pic_;
  std::shared_ptr<platform::text_field> txt_passive_;
  int slot_index_;
};

}  // namespace vesk::ui::common::pic

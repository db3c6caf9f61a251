#pragma once
// One row of the stat ranges of an unowned item: the stat's name and the range a copy
// can roll ("min~max" with the stat's unit), the main stat in gold, an extra stat in
// light blue with a "+" before its name. Owned by its stat_range_group.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::contents::equipment::logic::stat_data {
class equipment_stat_minmax_data;
}

namespace vesk::contents::equipment::ui::contents::stat_range {

class stat_range_item : public platform::display_object_container {
 public:
  static constexpr uint32_t COLOR_MAIN = 0xF2DB90;
  static constexpr uint32_t COLOR_EXTRA = 0x9ED8FF;

  static std::shared_ptr<stat_range_item> create(double in_text_size);

  void set_info(const logic::stat_data::equipment_stat_minmax_data& in_range, bool in_is_add_stat);
  void reset();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  double text_height() const { return text_size_ * 1.4; }
  bool is_add_stat() const { return is_add_stat_; }

  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }

  void dispose() override;

 protected:
  stat_range_item() = default;

 private:
  double text_size_ = 18;
  bool is_add_stat_ = false;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_value_;
};

}  // namespace vesk::contents::equipment::ui::contents::stat_range

#pragma once
// One row of the pet card's stat rows: the stat's icon, its name and its value formatted
// for that stat (thousands separators, seconds, percent, or the attack type's text).
// Owned by its stat_group.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common::pic {
class pic_stat_icon;
}

namespace vesk::obj::unit::ui::stat {

class stat_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 340;
  static constexpr double HEIGHT = 30;

  static std::shared_ptr<stat_item> create(int32_t in_stat_index);
  // The value as this row shows it (see set_info).
  static std::string str_value(int32_t in_stat_index, double in_value);
  bool set_info(double in_value);
  int32_t stat_index() const { return stat_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  explicit stat_item(int32_t in_stat_index) : stat_index_(in_stat_index) {}

 private:
  void build();
  int32_t stat_index_;
  std::shared_ptr<::vesk::ui::common::pic::pic_stat_icon> icon_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_value_;
};

}  // namespace vesk::obj::unit::ui::stat

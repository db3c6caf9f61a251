#pragma once
// One line of a special-ability list: "- <label> <level> : <ability>", in the reached
// colour with a check mark once the current level reaches the entry's level, grey
// without it otherwise. Owned by its ability_group.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::logic::ability {
class ability_stat_lv_data;
}

namespace vesk::ui::common::special_ability {

class ability_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 480;
  static constexpr uint32_t COLOR_LOCKED = 0x999999;

  // in_check may be null: no check mark.
  static std::shared_ptr<ability_item> create(const std::shared_ptr<platform::texture>& in_check);

  // False without an entry.
  bool set_info(const logic::ability::ability_stat_lv_data* in_entry, int32_t in_level, uint32_t in_color,
                const std::string& in_label, int32_t in_skill_index);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  double text_height() const;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  const std::shared_ptr<platform::image>& img_check() const { return img_check_; }
  void dispose() override;

 protected:
  ability_item() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_check);

  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<platform::image> img_check_;
};

}  // namespace vesk::ui::common::special_ability

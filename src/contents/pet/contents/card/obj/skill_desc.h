#pragma once
// A unit's skill on a card: the skill icon, the skill's name beside it and its
// description below, as wide as the given text width. Hidden for a unit without a skill.
// Built once by its card and refilled.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::unit::stat {
class unit_base_stat;
}

namespace vesk::contents::pet::contents::card::obj {

class skill_desc : public platform::display_object_container {
 public:
  static constexpr double NAME_HEIGHT = 30;

  static std::shared_ptr<skill_desc> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            const std::string& in_icon_name, double in_text_width, double in_text_size);
  // False for no record; a unit without a skill hides the widget (true).
  bool set_info(const ::vesk::obj::unit::stat::unit_base_stat* in_stat);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Bottom of the description's laid-out text; 0 without a description field.
  double text_height() const;
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void dispose() override;

 protected:
  skill_desc() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_icon_name,
             double in_text_width, double in_text_size);
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::contents::pet::contents::card::obj

#pragma once
// The completed page's counter: received levels over all levels, "{0}/{1}" in plain
// decimal, right-aligned over its background. Owned by the completed page.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::mission::ui::mission_home::mission_complete::obj {

class progress : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 160;
  static constexpr double HEIGHT = 34;
  static std::shared_ptr<progress> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  bool refresh();
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  progress() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete::obj

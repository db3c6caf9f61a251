#pragma once
// The progress label of a mission or daily mission row: "counter/goal" in white over the
// dimmed reward button picture. Owned by its row.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::mission::ui::mission_home::mission::list::obj {

class progress : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 170;
  static constexpr double HEIGHT = 60;
  static std::shared_ptr<progress> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // Both numbers thousands-separated: 1,250/5,000.
  bool set_info(double in_current, double in_goal);
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  progress() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission::list::obj

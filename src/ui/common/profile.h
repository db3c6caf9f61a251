#pragma once
// The plate in the corner of the lobby and of the battle HUD: the player's picture over
// the left ends of two caption bars. Its screen owns it.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::common {

namespace pic {
class pic;
}

class profile : public platform::display_object_container {
 public:
  static std::shared_ptr<profile> create();

  // An empty text hides the caption and its bar; any other text shows both.
  void set_text(const std::string& in_text);
  void set_text_btm(const std::string& in_text);
  // The player side's damage per second on the top caption; false when it is below 1.
  bool refresh_dps();
  // The same for a given total.
  bool refresh_dps_value(double in_total);

  const std::shared_ptr<pic::pic>& get_pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_top() const { return txt_top_; }
  const std::shared_ptr<platform::text_field>& txt_btm() const { return txt_btm_; }
  const std::shared_ptr<platform::image>& img_top_bg() const { return img_top_bg_; }
  const std::shared_ptr<platform::image>& img_btm_bg() const { return img_btm_bg_; }
  void dispose() override;

 protected:
  profile() = default;

 private:
  void build();

  std::shared_ptr<pic::pic> pic_;
  std::shared_ptr<platform::image> img_top_bg_;
  std::shared_ptr<platform::image> img_btm_bg_;
  std::shared_ptr<platform::text_field> txt_top_;
  std::shared_ptr<platform::text_field> txt_btm_;
};

}  // namespace vesk::ui::common

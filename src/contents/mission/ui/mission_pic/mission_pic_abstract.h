#pragma once
// The 100 x 100 picture of a mission line (drawn at 95 %), labelled with a level's goal
// the way its kind wants; the mission rows, the completed cells and the mission toast
// show it. A picture keeps its kind for its whole life. Owned by whoever shows it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::mission::ui::mission_pic {

class mission_pic_abstract : public platform::display_object_container {
 public:
  static constexpr float SCALE = 0.95F;
  // The picture of a line: the content images' "overview_img/mission/<line>.png".
  static std::string pic_url(int32_t in_index);

  // False for a negative line; else loads the line's picture and labels the goal.
  bool set_info(int32_t in_index, double in_goal);
  bool reset_loading();
  int type() const { return type_; }
  const std::shared_ptr<vesk::ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_goal() const { return txt_goal_; }
  const std::shared_ptr<platform::image>& img_word() const { return img_word_; }
  void dispose() override;

 protected:
  explicit mission_pic_abstract(int in_type) : type_(in_type) {}
  // Builds the picture, then the kind's word picture and label.
  void construct();
  virtual void init_kind() {}
  // The label's text for a goal (a goal below 1 sets none).
  virtual std::string label(double in_goal) const;
  // The word picture of the common atlas, scaled and placed.
  void init_word(const std::string& in_name, float in_scale, double in_x, double in_y);
  void init_label(double in_x, double in_y, double in_width, double in_height, double in_size,
                  const std::string& in_halign, const std::string& in_valign);

 private:
  int type_;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::image> img_word_;
  std::shared_ptr<platform::text_field> txt_goal_;
};

}  // namespace vesk::contents::mission::ui::mission_pic

#pragma once
// A pet's picture with its row of normal stars (width 95, step 15) over it, and the pet's
// name while the picture is a stand-in (the picture itself shows who it is).
#include <string>

#include "ui/common/pic/pic.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class star_group;
}

namespace vesk::ui::common::pic {

class pic_pet : public pic {
 public:
  static std::shared_ptr<pic_pet> create();

  // False, with the row emptied, for a count outside 1..5 or without a star row.
  bool set_star(int in_star);
  void hide_star();
  void set_star_pos(double in_x, double in_y);
  // Lays the star row along the picture's foot, shrunk (never grown) to fit in_width
  // and in_height.
  void fit_stars(double in_width, double in_height);
  const std::shared_ptr<star_group>& stars() const { return star_; }
  // Writes in_name across the middle of the picture's box while the picture shown is a
  // stand-in or missing; an empty name, or a shipped picture, hides it. Call it after
  // setting the picture.
  void set_name(const std::string& in_name);
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  void dispose() override;

 protected:
  pic_pet() = default;

 private:
  void build();
  std::shared_ptr<star_group> star_;
  std::shared_ptr<platform::text_field> txt_name_;
};

}  // namespace vesk::ui::common::pic

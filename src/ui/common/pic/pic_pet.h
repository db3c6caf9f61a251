#pragma once
// A pet's picture with its row of normal stars (width 95, step 15) over it.
#include "ui/common/pic/pic.h"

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
  void dispose() override;

 protected:
  pic_pet() = default;

 private:
  void build();
  std::shared_ptr<star_group> star_;
};

}  // namespace vesk::ui::common::pic

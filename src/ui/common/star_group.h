#pragma once
// A row of one to five grade stars (normal or "blood") laid out in a fixed width with a
// fixed step, used on pet and artifact pictures and the battle HUD's pet portraits. The
// textures are atlas regions the caller hands in; its parent owns the row.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::common {

class star_group : public platform::display_object_container {
 public:
  static constexpr int MAX_STAR = 5;

  static std::shared_ptr<star_group> create(double in_width, double in_step, std::shared_ptr<platform::texture> in_tex,
                                            std::shared_ptr<platform::texture> in_tex_blood);

  // False without the normal texture (nothing changes) or for a count outside 1..5
  // (the row is left empty).
  bool reset(int in_star_count, bool in_is_blood);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::vector<std::shared_ptr<platform::image>>& items() const { return items_; }
  void dispose() override;

 protected:
  star_group(double in_width, double in_step, std::shared_ptr<platform::texture> in_tex,
             std::shared_ptr<platform::texture> in_tex_blood);

 private:
  void clear_items();

  std::vector<std::shared_ptr<platform::image>> items_;
  std::shared_ptr<platform::texture> tex_;
  std::shared_ptr<platform::texture> tex_blood_;
  double rect_width_;
  double offset_x_;
};

}  // namespace vesk::ui::common

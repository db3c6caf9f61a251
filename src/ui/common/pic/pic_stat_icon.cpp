/*
 * Draws one atlas icon so that its middle stays on a given point, whatever the size of the
 * texture. The centre is stored apart from the node's position, and place derives the position
 * from it each time the icon or the centre changes.
 */
#include "ui/common/pic/pic_stat_icon.h"

#include <map>
#include <string>

#include "common_lib/image/image_manager.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

using kit = util::gpu::util;

namespace {
// Built once, on first use. Indices 5 and 9 share one region, so an icon does not identify its
// stat.
const std::map<int, std::string>& icon_regions() {
  static const std::map<int, std::string> regions = {
      {0, "stat/9"},
      {1, "stat/14"},
      {2, "stat/7"},
      {3, "stat/15"},
      {4, "stat/1"},
      {5, "stat/5"},
      {6, "stat/4"},
      {7, "stat/3"},
      {8, "stat/17"},
      {9, "stat/5"},
      {10, "stat/11"},
      {pic_stat_icon::INDEX_DPS, "stat/6"},
      {pic_stat_icon::INDEX_NORMAL_ATTACK_TYPE, "stat/8"},
  };
  return regions;
}
}  // namespace

std::shared_ptr<pic_stat_icon> pic_stat_icon::create(double in_center_x, double in_center_y) {
  return platform::make_node<pic_stat_icon>(in_center_x, in_center_y);
}

pic_stat_icon::pic_stat_icon(double in_center_x, double in_center_y) : center_x_(in_center_x), center_y_(in_center_y) {
  set_touchable(false);
}

// Each failure returns before the image is touched, so the previous icon stays on show.
bool pic_stat_icon::set_icon(int in_stat_index) {
  if (in_stat_index < 0) return false;
  auto it = icon_regions().find(in_stat_index);
  if (it == icon_regions().end()) return false;
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  auto tex = atlas ? atlas->get_texture(it->second) : nullptr;
  if (!tex) return false;
  if (!img_) {
    img_ = kit::init_img_using_texture(this, tex);
  } else {
    img_->set_texture(tex);  // takes the new texture's natural size
  }
  // Needed after a texture change too, as a new size moves the top-left corner.
  place();
  return true;
}

void pic_stat_icon::set_pos(double in_center_x, double in_center_y) {
  center_x_ = in_center_x;
  center_y_ = in_center_y;
  place();
}

// Before the first icon there is no size to centre by, so the point just waits in the fields. With
// centre (50, 40) and a 20 x 30 icon the node goes to (40, 25).
void pic_stat_icon::place() {
  if (!img_) return;
  set_position(static_cast<float>(center_x_ - img_->width() / 2), static_cast<float>(center_y_ - img_->height() / 2));
}

void pic_stat_icon::dispose() {
  if (is_disposed()) return;
  img_ = kit::clear_img(img_, false);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::pic

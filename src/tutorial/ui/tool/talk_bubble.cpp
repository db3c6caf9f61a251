/*
 * Places a picture above a rectangle, using the size measured once in create(); set_info() only
 * moves the sprite, so showing it is a separate call.
 */
#include "tutorial/ui/tool/talk_bubble.h"

#include "logic/util/rect.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial::ui::tool {

using kit = vesk::ui::util::gpu::util;

std::shared_ptr<talk_bubble> talk_bubble::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto b = platform::make_node<talk_bubble>();
  b->set_touchable(false);
  if (in_atlas && in_atlas->get_texture("talk_bubble")) {
    b->img_bg_ = kit::init_img(b.get(), in_atlas, "talk_bubble");
    if (b->img_bg_) {
      b->img_bg_->set_touchable(false);
      b->width_ = b->img_bg_->width();
      b->height_ = b->img_bg_->height();
    }
  }
  return b;
}

bool talk_bubble::set_info(const vesk::logic::util::rect* in_rect) {
  if (!in_rect) return false;
  // For a 60 x 40 picture and a rectangle from x 100 to 200 with its top at 300, this gives x 120
  // and y 250, so the picture's lower edge is at 290.
  set_position(static_cast<float>(in_rect->left + (in_rect->width() - width_) * 0.5),
               static_cast<float>(in_rect->top - (height_ + GAP)));
  return true;
}

void talk_bubble::dispose() {
  img_bg_ = kit::clear_img(img_bg_, false);
  width_ = 0;
  height_ = 0;
  display_object_container::dispose();
}

}  // namespace vesk::tutorial::ui::tool

/*
 * Adds one picture to a drop, with its middle on the drop's own origin.
 */
#include "obj/reward/ui/item/reward_pictures.h"

#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"

namespace vesk::obj::reward::ui::item {

void reward_pictures::add_centered(platform::display_object_container& in_drop,
                                   std::shared_ptr<platform::texture> in_texture, const std::string& in_label) {
  // Replaced before the image is created, because the pivot below is taken from the image's size:
  // a 32 by 32 placeholder pivots at (16, 16).
  if (!in_texture) in_texture = platform::placeholder::make_texture(in_label, 32, 32);
  auto img = platform::image::create(in_texture);
  img->set_pivot_x(img->width() / 2);
  img->set_pivot_y(img->height() / 2);
  in_drop.add_child(img);
}

}  // namespace vesk::obj::reward::ui::item

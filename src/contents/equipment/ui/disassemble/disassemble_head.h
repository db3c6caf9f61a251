#pragma once
// The frame of a disassembly window, the same for equipment and ring pets: the backing,
// the outlined title, the item's picture, the name and the caption lines below it and the
// close button at the top right.
#include <memory>
#include <string>

#include "ui/util/gpu/util.h"

namespace vesk::platform {
class button;
class display_object;
class display_object_container;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::disassemble {

struct disassemble_head {
  std::shared_ptr<platform::image> img_bg;
  std::shared_ptr<platform::text_field> txt_title;
  std::shared_ptr<platform::text_field> txt_name;
  std::shared_ptr<platform::text_field> txt_caption;
  std::shared_ptr<platform::button> btn_close;

  // Builds the frame into in_parent of a window in_width x in_height, with in_pic at
  // (in_pic_x, in_pic_y).
  static disassemble_head build(platform::display_object_container* in_parent,
                                const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                double in_height, const std::shared_ptr<platform::display_object>& in_pic,
                                double in_pic_x, double in_pic_y, const std::string& in_title,
                                const std::string& in_caption, ::vesk::ui::util::gpu::util::click_fn in_on_close);
};

}  // namespace vesk::contents::equipment::ui::disassemble

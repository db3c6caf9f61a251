/*
 * Lays out the upper part of a disassembly window and hands the pieces back by value for the
 * window to keep. The backing is made first and the close button last, with the caller's picture
 * added between the title and the name. The name line is left without text, since the window fills
 * it once it knows its item.
 */
#include "contents/equipment/ui/disassemble/disassemble_head.h"

#include <utility>

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::equipment::ui::disassemble {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

disassemble_head disassemble_head::build(platform::display_object_container* in_parent,
                                         const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                         double in_height, const std::shared_ptr<platform::display_object>& in_pic,
                                         double in_pic_x, double in_pic_y, const std::string& in_title,
                                         const std::string& in_caption, kit::click_fn in_on_close) {
  disassemble_head head;
  const std::string font = texts::font();
  head.img_bg = texts::init_bg(in_parent, in_atlas, in_width, in_height);
  head.txt_title = kit::init_text(in_parent, 20, 14, in_width - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  kit::set_text(head.txt_title.get(), in_title);
  if (head.txt_title) head.txt_title->set_outline(2, 0x000000);
  // in_pic is used without a check, so the caller must pass a picture.
  in_pic->set_position(static_cast<float>(in_pic_x), static_cast<float>(in_pic_y));
  in_parent->add_child(in_pic);
  head.txt_name = kit::init_text(in_parent, 20, 172, in_width - 40, 32, 21, 0xFFFFFF, font, "center", "center", true);
  head.txt_caption = kit::init_text(in_parent, 20, 222, in_width - 40, 28, 18, 0xFFE08A, font, "center", "center");
  kit::set_text(head.txt_caption.get(), in_caption);
  // In a window 460 wide the button starts at 400; at 48 wide it ends at 448, leaving 12 to the
  // right edge, the same as above it.
  head.btn_close = kit::init_btn_using_texture(in_parent, texts::common_texture("btn/btn_close6_24"), nullptr,
                                               std::move(in_on_close), in_width - 60, 12, true);
  texts::fit_placeholder(head.btn_close.get(), nullptr, 48, 48);
  return head;
}

}  // namespace vesk::contents::equipment::ui::disassemble

/*
 * Creates the common parts of an item card inside a parent that the caller passes in, and keeps
 * the pointers so that they can be changed and cleared later. Pictures come from the atlas and may
 * be missing, so they are checked before being sized. For a reveal, hide_name and restore_name
 * work as a pair around the stored text and colour.
 */
#include "contents/equipment/ui/contents/card_head.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents {

namespace {
using kit = ::vesk::ui::util::gpu::util;

// A line is inset by LINE_X on both sides: on a card 360 wide it starts at 20 and is 320 long.
// Null when the atlas gives no picture, which leaves the card without that divider.
std::shared_ptr<platform::image> make_line(platform::display_object_container* in_parent,
                                           const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_y,
                                           double in_width) {
  auto line = kit::init_img(in_parent, in_atlas, "equipment_info/line", card_head::LINE_X, in_y);
  if (line) {
    line->set_width(static_cast<float>(in_width - 2 * card_head::LINE_X));
    line->set_height(2);
  }
  return line;
}
}  // namespace

void card_head::add_bg(platform::display_object_container* in_parent,
                       const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width, double in_height) {
  img_bg = kit::init_img(in_parent, in_atlas, "equipment_info/bg", 0, 0, -1, true);
  // The nominal card size: an atlas region may be a placeholder of another size.
  if (img_bg) {
    img_bg->set_width(static_cast<float>(in_width));
    img_bg->set_height(static_cast<float>(in_height));
  }
}

void card_head::add_lines(platform::display_object_container* in_parent,
                          const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_line1_y,
                          double in_line2_y, double in_width) {
  img_line1 = make_line(in_parent, in_atlas, in_line1_y, in_width);
  img_line2 = make_line(in_parent, in_atlas, in_line2_y, in_width);
}

void card_head::add_title(platform::display_object_container* in_parent, double in_width, const char* in_key) {
  // The box spans the whole card width from x 0, so centring the text centres it on the card.
  txt_title = kit::init_text(in_parent, 0, 14, in_width, 30, 22, 0xF2DB90,
                             common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  kit::set_text(txt_title.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key));
}

void card_head::add_name(platform::display_object_container* in_parent, double in_x, double in_y, double in_width,
                         double in_height, int in_size, const char* in_align) {
  txt_name = kit::init_text(in_parent, in_x, in_y, in_width, in_height, in_size, 0xFFFFFF,
                            common_lib::font::font_finder::getInstance().normal_font(), in_align, "center");
  txt_name->set_outline(2, 0x1A1A1A);
}

void card_head::hide_name() {
  stored_name = txt_name->text();
  stored_name_color = txt_name->color();
  kit::set_text(txt_name.get(), HIDDEN_TEXT);
  txt_name->set_color(HIDDEN_COLOR);
}

// Writes back what hide_name stored, so it must follow a hide_name. A name set in between is
// overwritten by the stored one.
void card_head::restore_name() {
  kit::set_text(txt_name.get(), stored_name);
  txt_name->set_color(stored_name_color);
}

// Clears the parts and puts the stored name and colour back to their starting values. Each pointer
// takes the result of its clear call, so the struct does not go on holding the old part.
void card_head::dispose() {
  img_bg = kit::clear_img(img_bg);
  img_line1 = kit::clear_img(img_line1);
  img_line2 = kit::clear_img(img_line2);
  txt_title = kit::clear_text(txt_title);
  txt_name = kit::clear_text(txt_name);
  stored_name.clear();
  stored_name_color = HIDDEN_COLOR;
}

}  // namespace vesk::contents::equipment::ui::contents

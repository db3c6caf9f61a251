#pragma once
// What the cards of one equipment item and one ring pet share (equipment_content_abstract,
// ring_pet_content_abstract): the backing on the card's nominal size, the two divider
// lines, the title "EQUIPMENT", the outlined name, and the name kept aside while a reveal
// shows "???" in its place. The card owns it and places its parts.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"

namespace vesk::contents::equipment::ui::contents {

struct card_head {
  // The card's nominal size.
  static constexpr double WIDTH = 360;
  static constexpr double HEIGHT = 620;
  static constexpr const char* HIDDEN_TEXT = "???";
  static constexpr uint32_t HIDDEN_COLOR = 0xFFFFFF;
  static constexpr double LINE_X = 20;

  std::shared_ptr<platform::image> img_bg;
  std::shared_ptr<platform::image> img_line1;
  std::shared_ptr<platform::image> img_line2;
  std::shared_ptr<platform::text_field> txt_title;
  std::shared_ptr<platform::text_field> txt_name;
  std::string stored_name;
  uint32_t stored_name_color = HIDDEN_COLOR;

  // The backing, in_width x in_height whatever the size of the atlas region.
  void add_bg(platform::display_object_container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas,
              double in_width, double in_height);
  // The divider lines at in_line1_y and in_line2_y across a card in_width wide.
  void add_lines(platform::display_object_container* in_parent,
                 const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_line1_y, double in_line2_y,
                 double in_width);
  // The title across a card in_width wide.
  // The title line, the text of in_key ("EQUIPMENT" unless the card is of another kind).
  void add_title(platform::display_object_container* in_parent, double in_width, const char* in_key = "EQUIPMENT");
  // The outlined name in the box (in_x, in_y, in_width, in_height), in_size points.
  void add_name(platform::display_object_container* in_parent, double in_x, double in_y, double in_width,
                double in_height, int in_size, const char* in_align);
  // "???" in place of the name, which is kept aside; restore_name puts it back.
  void hide_name();
  void restore_name();
  void dispose();
};

}  // namespace vesk::contents::equipment::ui::contents

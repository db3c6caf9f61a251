/*
 * Draws the count-down number in one text field that is built empty and hidden. The number comes
 * from set_count and the appearance from the inherited show; the two are independent, so a new
 * number does not make a hidden banner appear.
 */
#include "stages/ingame_abstract/pvp/game_ui/ready_count.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui {

namespace {
constexpr uint32_t COLOR = 0xFFFFFF;
constexpr uint32_t OUTLINE_COLOR = 0x000000;
constexpr float OUTLINE_W = 5;
}  // namespace

std::shared_ptr<ready_count> ready_count::create() {
  auto banner = platform::make_node<ready_count>();
  banner->build();
  return banner;
}

void ready_count::build() {
  txt_ = platform::text_field::create(BOX_W, BOX_H, "", common_lib::font::font_finder::getInstance().normal_font(),
                                      FONT_SIZE, COLOR);
  txt_->set_halign(platform::h_align::center);
  txt_->set_valign(platform::v_align::center);
  txt_->set_outline(OUTLINE_W, OUTLINE_COLOR);
  add_child(txt_);
  // Centres the box, and the text's own alignment centres the digits in it; with a screen 1280
  // wide, x would be 490.
  set_position(static_cast<float>((logic::enums::WIDTH - BOX_W) / 2), POS_Y);
  set_visible(false);
}

bool ready_count::set_count(int in_count) {
  if (!txt_) return false;
  txt_->set_text(std::to_string(in_count));
  return true;
}

// Ignoring true keeps a general switch-on of the UI from bringing up a stale number.
void ready_count::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void ready_count::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui

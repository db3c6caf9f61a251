/*
 * Draws a square slot with a frame, a picture and a number, where only the number changes after
 * building. create() makes the node and runs build(), which leaves the slot hidden with its count
 * at 0. add_count() and reset() change the stored count and then call refresh_text(), so the
 * number and its text stay in step; both refuse while there is no text field.
 */
#include "stages/dungeon_trial/game_ui/reward_slot.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_trial::game_ui {

using kit = ui::util::gpu::util;

std::shared_ptr<reward_slot> reward_slot::create() {
  auto slot = platform::make_node<reward_slot>();
  slot->build();
  return slot;
}

void reward_slot::build() {
  constexpr int side = static_cast<int>(SIZE);
  img_frame_ = kit::init_img_using_texture(this, kit::solid_texture(side, side, 0x2A3040));
  auto icon = obj::reward::logic::reward_manager::getInstance().get_texture(REWARD_TYPE, REWARD_INDEX);
  // Without the picture a small violet gem stands in, so the slot still says what it counts.
  img_icon_ = kit::init_img_using_texture(this, icon ? icon : kit::solid_texture(36, 36, 0x9A5CE6));
  if (img_icon_) {
    const double w = icon ? icon->width() : 36;
    const double h = icon ? icon->height() : 36;
    // The scale is capped at 1, so a large picture shrinks to fit SIZE - 8 = 52 but a small one is
    // not enlarged. A 104 x 80 picture gets 0.5, is drawn 52 x 40 and sits at (4, 10); the 36 x 36
    // gem keeps its size and sits at (12, 12).
    const double scale = std::min(1.0, (SIZE - 8) / std::max(w, h));
    img_icon_->set_scale(static_cast<float>(scale));
    img_icon_->set_position(static_cast<float>((SIZE - w * scale) / 2), static_cast<float>((SIZE - h * scale) / 2));
  }
  txt_count_ = kit::init_text(this, 0, SIZE - 24, SIZE - 4, 22, 18, 0xFFFFFF,
                              common_lib::font::font_finder::getInstance().number_font(), "right", "center");
  if (txt_count_) txt_count_->set_outline(2, 0x000000);
  refresh_text();
  set_visible(false);
}

void reward_slot::refresh_text() {
  if (txt_count_) txt_count_->set_text(std::to_string(count_));
}

bool reward_slot::add_count(int32_t in_index, int32_t in_value) {
  // All checks come before the sum, so a refused call leaves both the count and the text as they
  // were.
  if (in_index != REWARD_INDEX || in_value < 1 || !txt_count_) return false;
  count_ += in_value;
  refresh_text();
  return true;
}

bool reward_slot::reset() {
  if (!txt_count_) return false;
  count_ = 0;
  refresh_text();
  return true;
}

void reward_slot::dispose() {
  img_frame_ = kit::clear_img(img_frame_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_count_ = kit::clear_text(txt_count_);
  ui_sprite::dispose();
}

}  // namespace vesk::stages::dungeon_trial::game_ui

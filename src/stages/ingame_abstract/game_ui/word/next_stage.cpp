/*
 * Assembles a plate, a caption and a number, and runs the blink that sits between two fades. The
 * number starts empty and comes in through set_info, independently of showing. The end of the base
 * fade-in starts the blink, while hide and dispose both end it before they hand over to the base,
 * so blink and fade-out do not drive the alpha together.
 */
#include "stages/ingame_abstract/game_ui/word/next_stage.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/tween/tween_alpha.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

namespace {
constexpr double FROM_RIGHT = 200;
constexpr float NEXT_STAGE_POS_Y = 300;
constexpr float NEXT_STAGE_FONT_SIZE = 14;
constexpr float TEXT_W = 80;
constexpr float TEXT_H = 20;
constexpr float TEXT_X = 20;
constexpr float TEXT_Y = 10;
constexpr float NUMBER_X = 90;
}  // namespace

std::shared_ptr<next_stage> next_stage::create() {
  auto word = platform::make_node<next_stage>();
  word->build();
  return word;
}

// Defined here, where tween_alpha is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
next_stage::next_stage() = default;
next_stage::~next_stage() = default;

void next_stage::build() {
  if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
          common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "game/ui/next_stage_bg")) {
    img_bg_ = platform::image::create(tex);
    // Without its art the plate takes the size of what it carries: the caption and the
    // number, with the same margin on every side.
    if (tex->is_placeholder()) {
      // With the constants above this gives a plate of 190 x 40: 90 + 80 + 20 across and 10 + 20 +
      // 10 down.
      img_bg_->set_width(NUMBER_X + TEXT_W + TEXT_X);
      img_bg_->set_height(TEXT_Y + TEXT_H + TEXT_Y);
    }
    add_child(img_bg_);
  }
  auto& fonts = common_lib::font::font_finder::getInstance();
  txt_caption_ = platform::text_field::create(
      TEXT_W, TEXT_H, logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::STAGE_ENG),
      fonts.yellow_font(), NEXT_STAGE_FONT_SIZE, 0xFFFFFF);
  txt_caption_->set_halign(platform::h_align::left);
  txt_caption_->set_x(TEXT_X);
  txt_caption_->set_y(TEXT_Y);
  add_child(txt_caption_);
  txt_stage_ = platform::text_field::create(TEXT_W, TEXT_H, "", fonts.yellow_font(), NEXT_STAGE_FONT_SIZE, 0xFFFFFF);
  // Right alignment keeps the last digit at x 170 (90 + 80) however many digits there are. The two
  // boxes overlap from x 90 to 100, so the opposite alignments are what keeps short texts apart.
  txt_stage_->set_halign(platform::h_align::right);
  txt_stage_->set_x(NUMBER_X);
  txt_stage_->set_y(TEXT_Y);
  add_child(txt_stage_);
  set_x(static_cast<float>(logic::enums::WIDTH - FROM_RIGHT));
  set_y(NEXT_STAGE_POS_Y);
}

bool next_stage::set_info(int in_stage) {
  if (txt_stage_) txt_stage_->set_text(std::to_string(in_stage));
  return true;
}

void next_stage::onCompleteShowTween() {
  stop_blink();
  // shared_from_this needs the banner to be held by a shared_ptr already, as create() arranges.
  blink_ = std::make_unique<ui::tween::tween_alpha>(shared_from_this(), BLINK_HALF, 0, BLINK_ALPHA_LOW, 1);
  blinking_ = blink_->start(-1);
}

void next_stage::stop_blink() {
  if (blink_) blink_->stop();
  blink_.reset();
  blinking_ = false;
}

bool next_stage::hide(double in_delay, double in_duration) {
  stop_blink();
  return ui_sprite::hide(in_delay, in_duration);
}

// Only a hide request acts, with the default delay and duration; a request to show leaves the
// banner as it is.
void next_stage::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void next_stage::dispose() {
  if (is_disposed()) return;
  stop_blink();
  img_bg_.reset();
  txt_caption_.reset();
  txt_stage_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word

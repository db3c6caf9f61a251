/*
 * Shows a level number centred on a small plate. build() makes the plate first and sizes the text
 * from it, then leaves the badge hidden; each refresh() sets both the number and the visibility,
 * so the owner needs no separate show or hide call.
 */
#include "stages/ingame_abstract/game_ui/transcedence_lv.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr float PLATE_SIZE = 28;
constexpr int LV_TEXT_FONT_SIZE = 14;
}  // namespace

std::shared_ptr<transcedence_lv> transcedence_lv::create() {
  auto badge = platform::make_node<transcedence_lv>();
  badge->build();
  return badge;
}

void transcedence_lv::build() {
  set_touchable(false);
  img_bg_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "character_info/transcedence_lv_bg"));
  add_child(img_bg_);
  // The stand-in for a plate that is not shipped takes the plate's size.
  const auto tex = img_bg_->get_texture();
  if (tex && tex->is_placeholder()) img_bg_->set_local_size(PLATE_SIZE, PLATE_SIZE);
  // The text box takes the plate's size, so that centring the text in it also centres it on the
  // plate; without a texture it is 28 by 28.
  const float w = tex ? img_bg_->width() : PLATE_SIZE;
  const float h = tex ? img_bg_->height() : PLATE_SIZE;
  txt_ = platform::text_field::create(w, h, "", common_lib::font::font_finder::getInstance().noto_medium_stroke(),
                                      LV_TEXT_FONT_SIZE, 0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  txt_->set_valign(platform::v_align::center);
  add_child(txt_);
  set_visible(false);
}

bool transcedence_lv::refresh(int in_transcedence_lv) {
  if (!txt_) return false;
  // A level of 3 shows "3"; 0 or a negative level hides the badge and clears the text, and still
  // returns true.
  set_visible(in_transcedence_lv >= 1);
  txt_->set_text(in_transcedence_lv >= 1 ? std::to_string(in_transcedence_lv) : "");
  return true;
}

void transcedence_lv::dispose() {
  // After this txt_ is empty, so a later refresh() returns false.
  img_bg_ = platform::dispose(img_bg_);
  txt_ = platform::dispose(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui

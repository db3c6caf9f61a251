#include "stages/ingame_abstract/pvp/game_ui/ready_vs.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "stages/ingame_abstract/game_ui/ingame_texture.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui {

namespace {
constexpr uint32_t FALLBACK_BAND_COLOR = 0x301010;
constexpr uint32_t VS_COLOR = 0xFFD800;
constexpr uint32_t VS_OUTLINE_COLOR = 0x700000;
constexpr float VS_OUTLINE_W = 4;
}  // namespace

std::shared_ptr<ready_vs> ready_vs::create() {
  auto banner = platform::make_node<ready_vs>();
  banner->build();
  return banner;
}

void ready_vs::build() {
  const auto screen_w = static_cast<float>(logic::enums::WIDTH);
  // Size of whichever band is used: the fallback values stand unless a picture replaces them
  // below.
  float band_w = FALLBACK_W;
  float band_h = FALLBACK_H;
  // Until the art comes, a drawn band with the letters stands in for both pictures.
  if (auto tex = ingame_abstract::game_ui::ingame_texture("pvp/bg"); tex && !tex->is_placeholder()) {
    auto img = platform::image::create(tex);
    band_w = img->width();
    band_h = img->height();
    bg_ = img;
  } else {
    bg_ = platform::quad::create(FALLBACK_W, FALLBACK_H, FALLBACK_BAND_COLOR);
  }
  add_child(bg_);
  if (auto tex = ingame_abstract::game_ui::ingame_texture("pvp/vs"); tex && !tex->is_placeholder()) {
    auto img = platform::image::create(tex);
    // Centres the mark on the band: a mark 100 wide on a band 900 wide gets x 400. A mark larger
    // than the band gets a negative offset and overhangs equally on both sides.
    img->set_position((band_w - img->width()) / 2, (band_h - img->height()) / 2);
    vs_ = img;
  } else {
    // The text box is as large as the band, so aligning the letters inside it is enough and no
    // position is needed.
    auto txt = platform::text_field::create(
        band_w, band_h, "VS", common_lib::font::font_finder::getInstance().normal_font(), FONT_SIZE, VS_COLOR);
    txt->set_halign(platform::h_align::center);
    txt->set_valign(platform::v_align::center);
    txt->set_outline(VS_OUTLINE_W, VS_OUTLINE_COLOR);
    vs_ = txt;
  }
  add_child(vs_);
  set_position((screen_w - band_w) / 2, POS_Y);
  set_visible(false);
}

void ready_vs::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void ready_vs::dispose() {
  bg_.reset();
  vs_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui

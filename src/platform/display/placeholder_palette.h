#pragma once
// The colours every stand-in for missing art is drawn in: neutral panels, one accent for
// buttons, a colour per currency, and a stable colour per name for everything else.
// Fills that carry captions are chosen so that both caption colours the screens use
// (white and near-black) stay legible on them (contrast of at least 4.5:1).
#include <cstdint>
#include <string>

namespace vesk::platform {

class placeholder_palette {
 public:
  // Colours are 0xRRGGBB.
  static constexpr uint32_t TEXT_LIGHT = 0xFFFFFF;
  static constexpr uint32_t TEXT_DARK = 0x000000;
  static constexpr uint32_t PANEL = 0x2B3242;
  static constexpr uint32_t PANEL_BORDER = 0x8A93A6;
  static constexpr uint32_t LINE = 0x6B7488;
  static constexpr uint32_t TRACK = 0x1C212C;
  static constexpr uint32_t GAUGE = 0x58B368;
  static constexpr uint32_t SHADOW = 0x000000;

  // The button accent and its pressed face.
  static uint32_t accent();
  static uint32_t accent_pressed();
  // The colour of a currency named in in_name ("goods/gold", "icon_ruby"), else 0.
  static uint32_t currency(const std::string& in_name);
  // A muted colour that follows the name (the same name always gives the same colour)
  // and carries white and dark captions alike.
  static uint32_t of_name(const std::string& in_name);

  // Relative luminance (0..1) and the contrast ratio of two colours (1..21).
  static double luminance(uint32_t in_rgb);
  static double contrast(uint32_t in_a, uint32_t in_b);
  // in_rgb darkened or lightened (keeping its hue) to a relative luminance.
  static uint32_t with_luminance(uint32_t in_rgb, double in_target);
  // in_a moved towards in_b by in_share (0..1).
  static uint32_t mix(uint32_t in_a, uint32_t in_b, float in_share);
  // Channel-wise product (a tint).
  static uint32_t multiply(uint32_t in_a, uint32_t in_b);
  // The caption colour (white or dark) that reads better on in_fill.
  static uint32_t text_on(uint32_t in_fill);
};

}  // namespace vesk::platform

/*
 * Works out fills and caption colours from relative luminance. Names become fixed colours by table
 * or hash, and with_luminance then moves a colour along mix until it has the wanted brightness.
 * Only the two accents keep state, each computed on first use.
 */
#include "platform/display/placeholder_palette.h"

#include <algorithm>
#include <cmath>

namespace vesk::platform {

namespace {
// Both white and black captions keep 4.5:1 on a fill of luminance 0.175..0.183.
constexpr double kCaptionFill = 0.179;

// Undoes the sRGB curve, since the luminance weights hold for linear light only.
double linear(uint32_t in_channel) {
  double c = in_channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// FNV-1a over the bytes. The product wraps at 32 bits, and unsigned char gives bytes above 127 the
// same value whatever the sign of char.
uint32_t hash_of(const std::string& in_s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : in_s) h = (h ^ c) * 16777619u;
  return h;
}

// In each sixth of the circle one channel is full, one is x and one is 0; a lower saturation lifts
// them towards white. Hue 200 at 0.55 falls in case 3 with x = 0.667, giving 115, 208, 255.
uint32_t hue_rgb(float in_hue, float in_saturation) {
  float hue = std::fmod(in_hue, 360.0f) / 60.0f;
  float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  auto ch = [&](float v) { return static_cast<uint32_t>(std::lround(255 * (1 - in_saturation + in_saturation * v))); };
  return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}
}  // namespace

double placeholder_palette::luminance(uint32_t in_rgb) {
  return 0.2126 * linear((in_rgb >> 16) & 0xFF) + 0.7152 * linear((in_rgb >> 8) & 0xFF) +
         0.0722 * linear(in_rgb & 0xFF);
}

double placeholder_palette::contrast(uint32_t in_a, uint32_t in_b) {
  double a = luminance(in_a), b = luminance(in_b);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

uint32_t placeholder_palette::mix(uint32_t in_a, uint32_t in_b, float in_share) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    float a = static_cast<float>((in_a >> shift) & 0xFF), b = static_cast<float>((in_b >> shift) & 0xFF);
    // The clamp keeps a share outside 0..1 from spilling into the next channel.
    out |= static_cast<uint32_t>(std::clamp(std::lround(a + (b - a) * in_share), 0L, 255L)) << shift;
  }
  return out;
}

uint32_t placeholder_palette::multiply(uint32_t in_a, uint32_t in_b) {
  uint32_t out = 0;
  // Adding 127 rounds the division, so a white tint leaves a channel unchanged.
  for (int shift = 0; shift <= 16; shift += 8)
    out |= ((((in_a >> shift) & 0xFF) * ((in_b >> shift) & 0xFF) + 127) / 255) << shift;
  return out;
}

uint32_t placeholder_palette::with_luminance(uint32_t in_rgb, double in_target) {
  // Towards black or white along the line through the colour; luminance grows with the
  // share, so halve the interval until the target is met.
  bool lighten = luminance(in_rgb) < in_target;
  uint32_t end = lighten ? 0xFFFFFF : 0x000000;
  float lo = 0, hi = 1;
  // lo stays on the starting colour's side of the target and hi on the other. 24 halvings are far
  // finer than 8-bit channels can show.
  for (int i = 0; i < 24; ++i) {
    float m = (lo + hi) / 2;
    double l = luminance(mix(in_rgb, end, m));
    if ((l < in_target) == lighten)
      lo = m;
    else
      hi = m;
  }
  // Of the two neighbours, keep the one nearer the target.
  uint32_t a = mix(in_rgb, end, lo), b = mix(in_rgb, end, hi);
  return std::abs(luminance(a) - in_target) <= std::abs(luminance(b) - in_target) ? a : b;
}

uint32_t placeholder_palette::accent() {
  static const uint32_t c = with_luminance(0x3A8CC0, kCaptionFill);
  return c;
}

uint32_t placeholder_palette::accent_pressed() {
  static const uint32_t c = with_luminance(0x3A8CC0, 0.12);
  return c;
}

// The first key in table order wins, found anywhere in the name, so "gold_ruby" is gold. The 0 for
// no match is also black, so callers must test for it.
uint32_t placeholder_palette::currency(const std::string& in_name) {
  static const struct {
    const char* key;
    uint32_t rgb;
  } kinds[] = {{"gold", 0xE8B830},    {"ruby", 0xD8365A},       {"star_stone", 0x4FA8E0},
               {"rebirth", 0x60C080}, {"blood_tear", 0x9A1830}, {"berry", 0x8E5AC8}};
  for (const auto& k : kinds)
    if (in_name.find(k.key) != std::string::npos) return k.rgb;
  return 0;
}

uint32_t placeholder_palette::of_name(const std::string& in_name) {
  uint32_t h = hash_of(in_name);
  // At 0.179 white reads 1.05 / 0.229 = 4.59 and black 0.229 / 0.05 = 4.58. There are only 360
  // hues, so different names can share a colour.
  return with_luminance(hue_rgb(static_cast<float>(h % 360), 0.55f), kCaptionFill);
}

uint32_t placeholder_palette::text_on(uint32_t in_fill) {
  return contrast(in_fill, TEXT_LIGHT) >= contrast(in_fill, TEXT_DARK) ? TEXT_LIGHT : TEXT_DARK;
}

}  // namespace vesk::platform

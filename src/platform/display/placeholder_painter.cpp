#include "platform/display/placeholder_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/display/placeholder_palette.h"
#include "platform/display/placeholder_sheet.h"
#include "platform/display/render_support.h"
#include "platform/display/texture.h"

namespace vesk::platform {

namespace {
using palette = placeholder_palette;

// A picture wider and taller than this (screen pixels) is drawn as a translucent plate.
constexpr float LARGE_PICTURE = 160;
constexpr float PLATE_ALPHA = 0.22f;
constexpr float PLATE_RIM_ALPHA = 0.35f;

int& show_all_state() {
  static int v = [] {
    const char* e = std::getenv("VESK_PLACEHOLDER_LABELS");
    return e && std::string(e) == "1" ? 1 : 0;
  }();
  return v;
}

// Lower-case words of a name, split at anything not a letter or digit, trailing digits
// dropped ("btn/btn_close6_24" -> btn, btn, close).
std::vector<std::string> words_of(const std::string& in_name) {
  std::vector<std::string> out;
  std::string cur;
  auto flush = [&] {
    while (!cur.empty() && std::isdigit(static_cast<unsigned char>(cur.back()))) cur.pop_back();
    if (!cur.empty()) out.push_back(cur);
    cur.clear();
  };
  for (unsigned char c : in_name) {
    if (std::isalnum(c))
      cur.push_back(static_cast<char>(std::tolower(c)));
    else
      flush();
  }
  flush();
  return out;
}

bool has_word(const std::vector<std::string>& in_words, std::initializer_list<const char*> in_keys) {
  for (const auto& w : in_words)
    for (const char* k : in_keys)
      if (w == k) return true;
  return false;
}

std::string last_part(const std::string& in_name) {
  auto slash = in_name.find_last_of('/');
  return slash == std::string::npos ? in_name : in_name.substr(slash + 1);
}

// Moves the given sides of in_r inwards by (in_dx, in_dy).
rectangle inset(rectangle in_r, float in_dx, float in_dy, uint8_t in_sides) {
  if (in_sides & texture::side_left) in_r.x += in_dx, in_r.width -= in_dx;
  if (in_sides & texture::side_right) in_r.width -= in_dx;
  if (in_sides & texture::side_top) in_r.y += in_dy, in_r.height -= in_dy;
  if (in_sides & texture::side_bottom) in_r.height -= in_dy;
  in_r.width = std::max(0.0f, in_r.width);
  in_r.height = std::max(0.0f, in_r.height);
  return in_r;
}

struct painter_state {
  render_support& rs;
  float sx, sy;  // screen pixels per node unit
  uint32_t tint;
  void fill(const rectangle& in_r, uint32_t in_rgb) const {
    if (in_r.width > 0 && in_r.height > 0) rs.draw_quad(nullptr, in_r, {}, palette::multiply(in_rgb, tint));
  }
  void disc(const rectangle& in_r, uint32_t in_rgb) const {
    const auto& d = placeholder_sheet::getInstance().disc();
    if (d) rs.draw_quad(d.get(), in_r, {0, 0, d->width(), d->height()}, palette::multiply(in_rgb, tint));
  }
  // A vertical blend from in_top to in_bottom over in_r, at opacity in_alpha.
  void gradient(const rectangle& in_r, uint32_t in_top, uint32_t in_bottom, float in_alpha = 1) const {
    const auto& w = placeholder_sheet::getInstance().white();
    if (!w || in_r.width <= 0 || in_r.height <= 0) return;
    auto channel = [](uint32_t in_rgb, int in_shift) { return static_cast<float>((in_rgb >> in_shift) & 0xFF) / 255; };
    const uint32_t t = palette::multiply(in_top, tint), b = palette::multiply(in_bottom, tint);
    const float u = w->width() / 2, v = w->height() / 2;
    auto vert = [&](float in_x, float in_y, uint32_t in_c) {
      return render_vertex{in_x, in_y, u, v, channel(in_c, 16), channel(in_c, 8), channel(in_c, 0), in_alpha};
    };
    const render_vertex quad[4] = {vert(in_r.x, in_r.y, t), vert(in_r.right(), in_r.y, t),
                                   vert(in_r.right(), in_r.bottom(), b), vert(in_r.x, in_r.bottom(), b)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    rs.draw_mesh(w.get(), quad, 4, idx, 6);
  }
  // in_r in in_rgb at opacity in_alpha (the scene shows through).
  void veil(const rectangle& in_r, uint32_t in_rgb, float in_alpha) const { gradient(in_r, in_rgb, in_rgb, in_alpha); }
  // A close sign drawn as two crossed strokes (no glyph) centred in in_box.
  void cross(const rectangle& in_box, uint32_t in_rgb) const {
    const auto& w = placeholder_sheet::getInstance().white();
    const float side = std::min(in_box.width * sx, in_box.height * sy) * 0.4f;
    if (!w || side < 6) return;
    auto channel = [](uint32_t in_c, int in_shift) { return static_cast<float>((in_c >> in_shift) & 0xFF) / 255; };
    const uint32_t c = palette::multiply(in_rgb, tint);
    const float u = w->width() / 2, v = w->height() / 2;
    const float cx = (in_box.x + in_box.width / 2) * sx, cy = (in_box.y + in_box.height / 2) * sy;
    const float h = side / 2, t = std::max(1.5f, side / 9);  // half length and half thickness (pixels)
    auto vert = [&](float in_px, float in_py) {
      return render_vertex{in_px / sx, in_py / sy, u, v, channel(c, 16), channel(c, 8), channel(c, 0), 1};
    };
    for (float dir : {1.0f, -1.0f}) {
      // A stroke from (cx - h, cy - dir h) to (cx + h, cy + dir h), widened across.
      const float nx = dir * t * 0.7071f, ny = -t * 0.7071f;
      const render_vertex quad[4] = {vert(cx - h + nx, cy - dir * h + ny), vert(cx + h + nx, cy + dir * h + ny),
                                     vert(cx + h - nx, cy + dir * h - ny), vert(cx - h - nx, cy - dir * h - ny)};
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      rs.draw_mesh(w.get(), quad, 4, idx, 6);
    }
  }
  // A solid triangle (node units) pointing left or right: an arrow's head, no glyph.
  void triangle(const rectangle& in_r, bool in_left, uint32_t in_rgb) const {
    const auto& w = placeholder_sheet::getInstance().white();
    if (!w || in_r.width <= 0 || in_r.height <= 0) return;
    auto channel = [](uint32_t in_c, int in_shift) { return static_cast<float>((in_c >> in_shift) & 0xFF) / 255; };
    const uint32_t c = palette::multiply(in_rgb, tint);
    const float u = w->width() / 2, v = w->height() / 2;
    auto vert = [&](float in_x, float in_y) {
      return render_vertex{in_x, in_y, u, v, channel(c, 16), channel(c, 8), channel(c, 0), 1};
    };
    const float tip = in_left ? in_r.x : in_r.right(), base = in_left ? in_r.right() : in_r.x;
    const render_vertex tri[3] = {vert(tip, in_r.y + in_r.height / 2), vert(base, in_r.y), vert(base, in_r.bottom())};
    const int idx[3] = {0, 1, 2};
    rs.draw_mesh(w.get(), tri, 3, idx, 3);
  }
  void label_at(const std::string& in_text, point in_origin, uint32_t in_rgb, bool in_mark = false) const {
    placeholder_painter::draw_label(rs, in_text, in_origin, palette::multiply(in_rgb, tint), in_mark);
  }
  // Centres in_text in in_box when it fits with some room; true when drawn.
  bool label_centred(const std::string& in_text, const rectangle& in_box, uint32_t in_rgb, float in_room,
                     bool in_mark = false) const {
    point ls = placeholder_painter::label_size(in_text, in_mark);
    if (ls.x <= 0 || ls.x + in_room > in_box.width * sx || ls.y + in_room / 2 > in_box.height * sy) return false;
    label_at(in_text, {in_box.x + (in_box.width - ls.x / sx) / 2, in_box.y + (in_box.height - ls.y / sy) / 2}, in_rgb,
             in_mark);
    return true;
  }
  // A badge's mark: in the large letters when the badge has room for them.
  void mark_centred(const std::string& in_mark, const rectangle& in_box, uint32_t in_rgb) const {
    if (std::min(in_box.width * sx, in_box.height * sy) >= 36 && label_centred(in_mark, in_box, in_rgb, 12, true))
      return;
    label_centred(in_mark, in_box, in_rgb, 2);
  }
};
}  // namespace

bool placeholder_painter::show_all_labels() { return show_all_state() != 0; }
void placeholder_painter::set_show_all_labels(bool in_v) { show_all_state() = in_v ? 1 : 0; }

std::string placeholder_painter::mark_of(const std::string& in_name) {
  auto words = words_of(last_part(in_name));
  for (auto it = words.rbegin(); it != words.rend(); ++it)
    if (std::isalpha(static_cast<unsigned char>((*it)[0])))
      return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>((*it)[0]))));
  return {};
}

point placeholder_painter::label_size(const std::string& in_text, bool in_mark) {
  auto& sheet = placeholder_sheet::getInstance();
  float w = sheet.text_width(in_text, in_mark);
  return w > 0 ? point{w, sheet.line_height(in_mark)} : point{};
}

void placeholder_painter::draw_label(render_support& in_support, const std::string& in_text, point in_origin,
                                     uint32_t in_rgb, bool in_mark) {
  auto& sheet = placeholder_sheet::getInstance();
  const auto& tex = sheet.sheet();
  if (!tex) return;
  const matrix2d& m = in_support.matrix();
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  // Whole screen pixels keep the glyphs sharp when the node sits upright.
  float x = in_origin.x, y = in_origin.y;
  if (m.b == 0 && m.c == 0) {
    x = (std::round(m.a * x + m.tx) - m.tx) / m.a;
    y = (std::round(m.d * y + m.ty) - m.ty) / m.d;
  }
  for (char c : in_text) {
    const auto* g = sheet.find(c, in_mark);
    if (!g) continue;
    if (g->src.width > 0)
      in_support.draw_quad(tex.get(), {x, y, g->src.width / sx, g->src.height / sy}, g->src, in_rgb, false);
    x += g->advance / sx;
  }
}

placeholder_painter::kind placeholder_painter::kind_of(const std::string& in_name, float in_screen_w,
                                                       float in_screen_h) {
  auto words = words_of(in_name);
  auto last = words_of(last_part(in_name));
  if (std::min(in_screen_w, in_screen_h) <= 4 || has_word(last, {"line", "separator", "divider", "sep"}))
    return kind::line;
  // A tab (not its underline or its row's background) looks the same in every window.
  if (has_word(last, {"tab"}) && !has_word(last, {"bg", "back", "base", "frame", "check"})) return kind::tab;
  if (has_word(words, {"btn", "button"})) return kind::button;
  // Scenery: a large picture of a background or field atlas.
  if (auto slash = in_name.find('/'); slash != std::string::npos && std::max(in_screen_w, in_screen_h) >= 200) {
    auto folder = words_of(in_name.substr(0, slash));
    if (!folder.empty() && (folder[0] == "bg" || folder[0] == "field")) return kind::backdrop;
  }
  // A gauge's track ("gauge/bg") is part of the gauge, not a panel.
  if (has_word(words, {"gauge", "guage"})) return kind::gauge;
  if (has_word(last, {"bg", "frame", "popup", "panel", "board", "window", "box", "back", "base"})) return kind::panel;
  if (has_word(words, {"gauge", "guage", "bar", "hp", "exp", "progress"})) return kind::gauge;
  if (has_word(words, {"icon", "goods", "badge", "coin", "mark"}) || palette::currency(in_name) != 0) return kind::icon;
  float lo = std::min(in_screen_w, in_screen_h), hi = std::max(in_screen_w, in_screen_h);
  if (hi <= 64 && hi <= 2 * lo) return kind::icon;
  return kind::picture;
}

void placeholder_painter::paint(render_support& in_support, const texture& in_texture, const rectangle& in_box,
                                uint32_t in_rgb, const kind* in_forced, float in_ratio) {
  if (in_box.width <= 0 || in_box.height <= 0) return;
  const matrix2d& m = in_support.matrix();
  painter_state p{in_support, std::hypot(m.a, m.b), std::hypot(m.c, m.d), in_rgb & 0xFFFFFF};
  if (p.sx <= 0 || p.sy <= 0) return;
  const float W = in_box.width * p.sx, H = in_box.height * p.sy;
  const std::string& name = in_texture.name();
  const uint8_t sides = in_texture.placeholder_sides();
  const bool whole = sides == texture::side_all;
  kind k = in_forced ? *in_forced : kind_of(name, W, H);
  if (k == kind::icon && !whole) k = kind::picture;
  auto px = [&](float in_pixels) { return point{in_pixels / p.sx, in_pixels / p.sy}; };
  bool named = false;  // the name is written on it already

  switch (k) {
    case kind::line:  // a separator never carries its name
      p.fill(in_box, palette::LINE);
      break;
    case kind::panel: {
      point b = px(2);
      p.fill(in_box, palette::PANEL_BORDER);
      p.fill(inset(in_box, b.x, b.y, sides), palette::PANEL);
      // No name on a panel: its captions sit on it (every label shows the name at the top).
      break;
    }
    case kind::button: {
      const bool pressed = in_texture.is_placeholder_pressed();
      const uint32_t face = palette::accent(), dark = palette::mix(face, 0x000000, 0.45f);
      const uint32_t light = palette::mix(face, 0xFFFFFF, 0.3f);
      point s = px(std::clamp(H / 12, 2.0f, 4.0f));
      point one = px(1);
      p.fill(in_box, dark);
      rectangle body = in_box;
      if (pressed) {
        // Sunk: the face moves down and its upper edge is in shade.
        body = inset(in_box, 0, s.y, sides & texture::side_top);
      } else {
        body = inset(in_box, 0, s.y, sides & texture::side_bottom);
      }
      body = inset(body, one.x, 0, sides & (texture::side_left | texture::side_right));
      p.fill(body, face);
      if (!pressed && (sides & texture::side_top)) p.fill({body.x, body.y, body.width, one.y}, light);
      // A wide button carries its owner's caption: no name on it. A close button shows
      // a drawn cross; other icon buttons stay a plain plate (their one-letter mark only
      // when every label is asked for).
      if (whole && std::max(W, H) <= 128 && std::max(W, H) <= 1.5f * std::min(W, H)) {
        const uint32_t sign = palette::mix(face, 0xFFFFFF, 0.7f);
        if (has_word(words_of(last_part(name)), {"close", "x", "exit", "cancel"}))
          p.cross(body, sign);
        else if (show_all_labels())
          p.mark_centred(mark_of(name), body, sign);
      }
      break;
    }
    case kind::tab: {
      point one = px(1);
      if (has_word(words_of(last_part(name)), {"on", "sel", "select", "selected", "active"})) {
        // The selected tab: the accent face with a lit upper edge.
        const uint32_t face = palette::accent();
        p.fill(in_box, palette::mix(face, 0x000000, 0.45f));
        rectangle body = inset(in_box, one.x, one.y, static_cast<uint8_t>(sides & ~texture::side_top));
        p.fill(body, face);
        if (sides & texture::side_top) p.fill({body.x, body.y, body.width, one.y}, palette::mix(face, 0xFFFFFF, 0.3f));
      } else {
        p.fill(in_box, palette::PANEL_BORDER);
        p.fill(inset(in_box, one.x, one.y, sides), palette::mix(palette::PANEL, 0xFFFFFF, 0.1f));
      }
      break;
    }
    case kind::gauge: {
      const bool track_only = !in_forced && has_word(words_of(last_part(name)), {"bg", "back", "frame", "base"});
      point one = px(1);
      p.fill(in_box, palette::LINE);
      p.fill(inset(in_box, one.x, one.y, sides), palette::TRACK);
      if (!track_only && in_ratio > 0) {
        rectangle f = inset(in_box, 2 * one.x, 2 * one.y, sides);
        f.width *= std::clamp(in_ratio, 0.0f, 1.0f);
        p.fill(f, palette::GAUGE);
      }
      break;
    }
    case kind::icon: {
      const auto last_words = words_of(last_part(name));
      if (has_word(last_words, {"check", "checked", "slot"})) {
        // A choice: the slot an empty ring, the check a bright dot that sits inside it.
        float d = std::min(W, H);
        rectangle r{in_box.x + (W - d) / 2 / p.sx, in_box.y + (H - d) / 2 / p.sy, d / p.sx, d / p.sy};
        auto shrink = [&](float in_share) {
          const float m = d * (1 - in_share) / 2;
          return rectangle{r.x + m / p.sx, r.y + m / p.sy, r.width - 2 * m / p.sx, r.height - 2 * m / p.sy};
        };
        if (has_word(last_words, {"slot"})) {
          p.disc(r, palette::PANEL_BORDER);
          p.disc(shrink(0.7f), palette::TRACK);
        } else {
          p.disc(shrink(0.5f), palette::GAUGE);
        }
        break;
      }
      uint32_t c = palette::currency(name);
      if (!c) c = palette::of_name(name);
      float d = std::min(W, H);
      rectangle r{in_box.x + (W - d) / 2 / p.sx, in_box.y + (H - d) / 2 / p.sy, d / p.sx, d / p.sy};
      // A soft disc in the name's (or currency's) colour with a slightly darker rim.
      p.disc(r, palette::mix(c, 0x000000, 0.2f));
      float ring = std::max(1.0f, d * 0.05f);
      p.disc({r.x + ring / p.sx, r.y + ring / p.sy, r.width - 2 * ring / p.sx, r.height - 2 * ring / p.sy}, c);
      // An arrow's disc shows its head on the side it leads to, clear of a page number
      // written on the other side.
      if (has_word(words_of(name), {"arrow"})) {
        const bool left = has_word(last_words, {"left", "prev", "l"});
        const bool right = has_word(last_words, {"right", "next", "r"});
        if (left != right) {
          const float from = left ? 0.12f : 0.58f;
          p.triangle({r.x + r.width * from, r.y + r.height * 0.3f, r.width * 0.3f, r.height * 0.4f}, left,
                     palette::text_on(c));
          break;
        }
      }
      if (d >= 16 && show_all_labels()) p.mark_centred(mark_of(name), r, palette::text_on(c));
      break;
    }
    case kind::backdrop: {
      // Far layers (backgrounds) run from a pale sky to the horizon; near ones (fields)
      // from the horizon's grass to a darker ground. No name on it.
      const bool near = words_of(name.substr(0, name.find('/')))[0] == "field";
      const uint32_t top = near ? 0x8FA98A : 0x9DB7CC, bottom = near ? 0x5E7459 : 0xC4D1D6;
      p.gradient(in_box, top, bottom);
      break;
    }
    case kind::picture: {
      uint32_t c = palette::of_name(name);
      point one = px(1);
      if (std::min(W, H) > LARGE_PICTURE) {
        // A large piece of scenery or decoration: a quiet plate the scene shows through.
        const rectangle in = inset(in_box, one.x, one.y, sides);
        p.veil(in, palette::PANEL, PLATE_ALPHA);
        const rectangle rim[4] = {{in_box.x, in_box.y, in_box.width, in.y - in_box.y},
                                  {in_box.x, in.bottom(), in_box.width, in_box.bottom() - in.bottom()},
                                  {in_box.x, in.y, in.x - in_box.x, in.height},
                                  {in.right(), in.y, in_box.right() - in.right(), in.height}};
        for (const auto& r : rim) p.veil(r, palette::PANEL_BORDER, PLATE_RIM_ALPHA);
      } else {
        p.fill(in_box, palette::mix(c, 0x000000, 0.35f));
        p.fill(inset(in_box, one.x, one.y, sides), c);
      }
      if (whole && show_all_labels()) {
        // For art work: the name, or a one-letter mark where it does not fit.
        uint32_t lc = palette::mix(c, palette::text_on(c), 0.55f);
        named = p.label_centred(last_part(name), in_box, lc, 8);
        // A long strip (a tab, a bar) carries its owner's caption: no mark under it.
        if (!named && std::max(W, H) <= 2 * std::min(W, H)) p.mark_centred(mark_of(name), in_box, lc);
      }
      break;
    }
  }
  if (show_all_labels() && whole && !named) p.label_at(name, {in_box.x + 2 / p.sx, in_box.y + 1 / p.sy}, 0xFFFF80);
}

}  // namespace vesk::platform

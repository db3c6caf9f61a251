#pragma once
// Text in a box: font name (an outline font through the font registry's table, or a
// registered bitmap font), size, colour, horizontal and vertical alignment, leading,
// shrink-to-fit, outline, line breaks ("\n") and the <font color='#RRGGBB'>…</font>
// subset. Lines wrap at spaces (or between characters for a word too long for the box).
// The text is laid out once and redrawn until something changes; an outline font is
// rasterised at the size the text has on screen (again when that scale changes).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object.h"

namespace vesk::platform {

enum class h_align { left, center, right };
enum class v_align { top, center, bottom };

class text_field : public display_object {
 public:
  static std::shared_ptr<text_field> create(float in_width, float in_height, std::string in_text,
                                            std::string in_font = {}, float in_size = 12, uint32_t in_rgb = 0x000000);
  ~text_field() override;

  const std::string& text() const { return text_; }
  void set_text(std::string in_text);
  const std::string& font_name() const { return font_; }
  void set_font_name(std::string in_font);
  float font_size() const { return size_; }
  void set_font_size(float in_size);
  uint32_t color() const { return color_; }
  void set_color(uint32_t in_rgb);
  h_align halign() const { return halign_; }
  void set_halign(h_align in_a);
  v_align valign() const { return valign_; }
  void set_valign(v_align in_a);
  // Extra pixels between lines.
  float leading() const { return leading_; }
  void set_leading(float in_v);
  bool bold() const { return bold_; }
  void set_bold(bool in_v);
  // Shrinks the font size until the text fits the box.
  bool auto_scale() const { return auto_scale_; }
  void set_auto_scale(bool in_v);
  // Outline of in_width pixels (0: none) in in_rgb.
  void set_outline(float in_width, uint32_t in_rgb);
  float outline_width() const { return outline_width_; }
  // Box size in its own space; setting width/height changes the box, not the scale.
  float box_width() const { return box_width_; }
  float box_height() const { return box_height_; }
  void set_box(float in_width, float in_height);
  void set_width(float in_v) override { set_box(in_v, box_height_); }
  void set_height(float in_v) override { set_box(box_width_, in_v); }

  // Area the laid-out text covers in the box (own space).
  rectangle text_bounds();
  // The font size actually used after shrink-to-fit.
  float used_font_size();
  // Times the text was laid out / rasterised so far (tests check the cache).
  int layout_count() const { return layout_count_; }

  rectangle get_bounds(const display_object* in_target_space) const override;
  void render(render_support& in_support) override;
  void dispose() override;

  // Plain text of a string with the markup removed.
  static std::string strip_markup(const std::string& in_text);

  struct cache;

 protected:
  text_field(float in_width, float in_height, std::string in_text, std::string in_font, float in_size, uint32_t in_rgb);

 private:
  void invalidate();
  void ensure_layout();
  // The outline font's raster for a box drawn at in_scale screen pixels per unit.
  void ensure_raster(float in_scale);

  std::string text_;
  std::string font_;
  float size_;
  uint32_t color_;
  float box_width_;
  float box_height_;
  h_align halign_ = h_align::center;
  v_align valign_ = v_align::center;
  float leading_ = 0;
  bool bold_ = false;
  bool auto_scale_ = false;
  float outline_width_ = 0;
  uint32_t outline_color_ = 0;
  int layout_count_ = 0;
  std::unique_ptr<cache> cache_;
};

}  // namespace vesk::platform

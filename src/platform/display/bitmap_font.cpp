/*
 * Parses a font description into maps of glyphs by code point and of kerning amounts by code pair,
 * which the lookups then read without changing. Each glyph with an area gets its own region of the
 * shared font texture. Missing attributes fall back to defaults, so only unparsable XML or a
 * missing font element gives null.
 */
#include "platform/display/bitmap_font.h"

#include <pugixml.hpp>

#include "platform/core/trace.h"
#include "platform/display/texture.h"

namespace vesk::platform {

std::shared_ptr<bitmap_font> bitmap_font::from_xml(std::string_view in_xml, std::shared_ptr<texture> in_texture) {
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(in_xml.data(), in_xml.size());
  pugi::xml_node root = doc.child("font");
  if (!res || !root) {
    trace("bitmap_font",
          std::string("not a bitmap-font description: ") + (res ? "no font element" : res.description()));
    return nullptr;
  }
  auto f = std::make_shared<bitmap_font>(tag{});
  f->texture_ = in_texture;
  pugi::xml_node info = root.child("info"), common = root.child("common");
  f->face_ = info.attribute("face").as_string();
  // The size may be written as a negative number; only its magnitude is kept.
  f->size_ = std::abs(info.attribute("size").as_float(0));
  f->line_height_ = common.attribute("lineHeight").as_float(f->size_);
  f->base_ = common.attribute("base").as_float(f->line_height_);
  // Size and line height back each other up, so both end above zero: size 0 with line height 20
  // gives 20 for both, and neither given gives 1 for both.
  if (f->size_ <= 0) f->size_ = f->line_height_ > 0 ? f->line_height_ : 1;
  if (f->line_height_ <= 0) f->line_height_ = f->size_;
  for (pugi::xml_node c : root.child("chars").children("char")) {
    pugi::xml_attribute id = c.attribute("id");
    if (!id) continue;
    glyph g;
    g.x_offset = c.attribute("xoffset").as_float(0);
    g.y_offset = c.attribute("yoffset").as_float(0);
    g.x_advance = c.attribute("xadvance").as_float(0);
    float w = c.attribute("width").as_float(0), h = c.attribute("height").as_float(0);
    // A glyph without an area, or a font without a texture, keeps a null picture but still carries
    // its advance.
    if (in_texture && w > 0 && h > 0)
      g.tex = texture::from_region(in_texture, {c.attribute("x").as_float(0), c.attribute("y").as_float(0), w, h});
    f->glyphs_[id.as_uint()] = std::move(g);
  }
  for (pugi::xml_node k : root.child("kernings").children("kerning"))
    f->kernings_[{k.attribute("first").as_uint(), k.attribute("second").as_uint()}] = k.attribute("amount").as_float(0);
  return f;
}

const bitmap_font::glyph* bitmap_font::get_glyph(uint32_t in_code) const {
  auto it = glyphs_.find(in_code);
  return it == glyphs_.end() ? nullptr : &it->second;
}

float bitmap_font::kerning(uint32_t in_first, uint32_t in_second) const {
  auto it = kernings_.find({in_first, in_second});
  return it == kernings_.end() ? 0 : it->second;
}

}  // namespace vesk::platform

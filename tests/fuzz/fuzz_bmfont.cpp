// BMFont XML over a small picture; every glyph picture is read at its corners and
// centre, and kerning pairs are looked up.
#include <vector>

#include "fuzz_support.h"
#include "platform/display/bitmap_font.h"
#include "platform/display/texture.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto picture = platform::texture::from_pixels(32, 16, std::vector<uint32_t>(32 * 16, 0x55667788u));
  auto font = platform::bitmap_font::from_xml(fuzz::as_text(data, size), picture);
  if (!font) return 0;
  if (!(font->line_height() > 0) || !(font->size() > 0)) fuzz::fail("a font without a positive size or line height");
  for (uint32_t code : {0u, 32u, 48u, 65u, 97u, 0xAC00u, 0xFFFFFFFFu}) {
    const auto* g = font->get_glyph(code);
    if (g && g->tex) {
      const int w = static_cast<int>(g->tex->width()), h = static_cast<int>(g->tex->height());
      for (int y : {0, h / 2, h - 1})
        for (int x : {0, w / 2, w - 1}) (void)g->tex->pixel_at(x, y);
    }
    (void)font->kerning(code, 65u);
  }
  return 0;
}

// Atlas XML over a small picture; every region it makes is then read pixel by pixel at
// its corners and centre, which must stay inside the picture's memory.
#include <vector>

#include "fuzz_support.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

using namespace vesk;

namespace {

const std::shared_ptr<platform::texture>& picture() {
  static auto t = platform::texture::from_pixels(32, 16, std::vector<uint32_t>(32 * 16, 0x11223344u));
  return t;
}

void probe(const platform::texture& in_t) {
  const int w = static_cast<int>(in_t.width()), h = static_cast<int>(in_t.height());
  for (int y : {-1, 0, h / 2, h - 1, h})
    for (int x : {-1, 0, w / 2, w - 1, w}) (void)in_t.pixel_at(x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto atlas = platform::texture_atlas::from_xml(picture(), fuzz::as_text(data, size));
  if (!atlas) fuzz::fail("no atlas object for malformed XML");
  for (const auto& name : atlas->get_names()) {
    auto t = atlas->get_texture(name);
    if (!t) fuzz::fail("a listed region is missing: " + name);
    probe(*t);
  }
  (void)atlas->get_textures("a");
  atlas->dispose();
  return 0;
}

/*
 * Makes bitmap fonts on demand: get_font() turns a type into a resource name, asks the provider
 * for picture and description, and builds the font from both. Finished fonts are kept by type in
 * items_. The provider reads the application folder unless another one is set.
 */
#include "common_lib/font/bitmap_font_gpu.h"

#include "conf.h"
#include "platform/core/files.h"
#include "platform/core/reset_registry.h"
#include "platform/display/bitmap_font.h"
#include "platform/display/font_registry.h"
#include "platform/display/texture.h"

namespace vesk::common_lib::font {

namespace {
// The eight glyph pictures and descriptions are art, which the project does not ship, so
// nothing is compiled in: they are read from the application folder's font/ (<name>.png
// and <name>.fnt), and a missing one leaves that font unmade.
bool read_from_application_folder(const std::string& in_name, std::string& out_png, std::string& out_fnt) {
  // For "font_number" this gives <baseurl>font/font_number, to which .png and .fnt are added.
  const std::string base = conf::baseurl() + "font/" + in_name;
  auto png = platform::read_file(base + ".png");
  auto fnt = platform::read_file(base + ".fnt");
  // Both files are needed; the outputs are written only when both were read.
  if (!png || !fnt) return false;
  out_png = std::move(*png);
  out_fnt = std::move(*fnt);
  return true;
}
}  // namespace

bitmap_font_gpu& bitmap_font_gpu::getInstance() {
  static bitmap_font_gpu instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bitmap_font_gpu::bitmap_font_gpu() : provider_(read_from_application_folder) {}

std::string bitmap_font_gpu::resource_name(int in_type) {
  switch (in_type) {
    case TYPE_NUMBER:
      return texture_font_number;
    case TYPE_FLOOR:
      return texture_font_floor;
    case TYPE_NOTO_MEDIUM:
      return texture_font_noto_stroke_0;
    case TYPE_NOTO_MEDIUM_STROKE:
      return texture_font_noto_stroke_3;
    case TYPE_NOTO_BOLD:
      return texture_font_noto_bold_stroke_0;
    case TYPE_NOTO_BOLD_STROKE:
      return texture_font_noto_bold_stroke_3;
    case TYPE_MISSION:
      return texture_font_mission;
    case TYPE_YELLOW:
      return texture_font_yellow;
    default:
      return "";
  }
}

// Each failing step returns before anything is stored, so null is not remembered and the next call
// starts over.
std::shared_ptr<platform::bitmap_font> bitmap_font_gpu::get_font(int in_type) {
  auto it = items_.find(in_type);
  std::shared_ptr<platform::bitmap_font> font = it == items_.end() ? nullptr : it->second;
  if (!font) {
    const std::string name = resource_name(in_type);
    std::string png, fnt;
    if (name.empty() || !provider_ || !provider_(name, png, fnt)) return nullptr;
    auto tex = platform::texture::from_bytes(png.data(), png.size());
    if (!tex) return nullptr;
    font = platform::bitmap_font::from_xml(fnt, tex);
    if (!font) return nullptr;
    items_[in_type] = font;
    ++made_;
  }
  // Runs for a kept font too, not just a new one, so the face is registered again on each
  // successful call.
  platform::font_registry::getInstance().register_bitmap_font(font->face(), font);
  return font;
}

// An empty provider brings back the folder reader. Fonts already made are kept, so a new provider
// affects only types not yet made; call clear() before setting it to have them all remade.
void bitmap_font_gpu::set_resource_provider(resource_provider in_provider) {
  provider_ = in_provider ? std::move(in_provider) : resource_provider(read_from_application_folder);
}

// Also puts the folder reader back, so a provider set earlier must be set again. Fonts that
// callers still hold live on through their shared pointers.
void bitmap_font_gpu::clear() {
  items_.clear();
  made_ = 0;
  provider_ = read_from_application_folder;
}

}  // namespace vesk::common_lib::font

/*
 * Builds a tab in two stages: make_node creates the object with its type and caption colours, then
 * construct gives it the pictures and the caption. The short create only fills in the album's look
 * and forwards to the long one.
 */
#include "contents/equipment/ui/album/tab/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::equipment::ui::album::tab {

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  return create(in_type, in_atlas, in_caption, "tab/tab", "tab/tab_on", 0xFFFFFF, 0xCCCCCC);
}

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption, const std::string& in_texture,
                                           const std::string& in_texture_on, uint32_t in_color_select,
                                           uint32_t in_color_normal) {
  auto out = platform::make_node<tab_item>(in_type, in_color_select, in_color_normal);
  // Without an atlas both textures stay null and construct still runs.
  auto tex = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
  auto tex_on = in_atlas ? in_atlas->get_texture(in_texture_on) : nullptr;
  // The size fit below works on btn_, so construct has to come first.
  out->construct(in_atlas, tex, tex_on, in_caption);
  ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  return out;
}

// The caption box covers the full 180 by 50 tab, which centres the text on the button.
void tab_item::init_text(const std::string& in_caption) {
  init_centred_caption(in_caption, WIDTH, HEIGHT, 20, ::vesk::ui::popups::popups_util::font());
}

}  // namespace vesk::contents::equipment::ui::album::tab

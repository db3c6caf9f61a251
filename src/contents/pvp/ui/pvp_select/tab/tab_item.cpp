/*
 * Builds a window tab from its normal and selected atlas textures and gives it a centred caption
 * in the popup font.
 */
#include "contents/pvp/ui/pvp_select/tab/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::pvp::ui::pvp_select::tab {

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  // A missing atlas is allowed: both textures are then passed as null.
  auto out = platform::make_node<tab_item>(in_type);
  out->construct(in_atlas, in_atlas ? in_atlas->get_texture("tab/tab") : nullptr,
                 in_atlas ? in_atlas->get_texture("tab/tab_on") : nullptr, in_caption);
  ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  return out;
}

void tab_item::init_text(const std::string& in_caption) {
  // Centres within the same WIDTH and HEIGHT that create fits the button to, so the caption and
  // the button stay aligned.
  init_centred_caption(in_caption, WIDTH, HEIGHT, 20, ::vesk::ui::popups::popups_util::font());
}

}  // namespace vesk::contents::pvp::ui::pvp_select::tab

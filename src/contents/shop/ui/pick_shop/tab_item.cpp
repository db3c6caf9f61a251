/*
 * Builds a tab button from the two atlas textures and gives it a centred caption. The factory
 * makes the node first, then constructs it, and fits the button last because the fitting needs
 * btn_.
 */
#include "contents/shop/ui/pick_shop/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::shop::ui::pick_shop {

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption, uint32_t in_color, bool in_outline) {
  auto out = platform::make_node<tab_item>(in_type, in_color, in_outline);
  // Without an atlas both textures are null.
  out->construct(in_atlas, in_atlas ? in_atlas->get_texture("tab") : nullptr,
                 in_atlas ? in_atlas->get_texture("tab_on") : nullptr, in_caption);
  ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  return out;
}

void tab_item::init_text(const std::string& in_caption) {
  init_centred_caption(in_caption, WIDTH, HEIGHT, 20, ::vesk::ui::popups::popups_util::font());
  // The outline needs the flag from create, an existing caption and stand_in_style_ unset;
  // otherwise the caption stays plain.
  if (outline_ && txt_ && !stand_in_style_) txt_->set_outline(2, 0xFFFFFF);
}

}  // namespace vesk::contents::shop::ui::pick_shop

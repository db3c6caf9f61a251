/*
 * Lays out a sub tab button by overriding the base tab button's steps for the picture, the check
 * mark and the caption. create() is the way in: it makes the node, constructs it with one texture
 * for both states and then fits the picture to the button's size.
 */
#include "contents/pvp/ui/pvp_select/obj/sub_tab_item.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<sub_tab_item> sub_tab_item::create(unsigned in_type,
                                                   const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                   const std::string& in_caption) {
  auto out = platform::make_node<sub_tab_item>(in_type);
  auto tex = in_atlas ? in_atlas->get_texture("tab2/tab_15") : nullptr;
  out->construct(in_atlas, tex, tex, in_caption);
  // Has to follow construct(), since btn_ does not exist before it.
  texts::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  return out;
}

void sub_tab_item::init_btn(const std::shared_ptr<platform::texture>& in_texture,
                            const std::shared_ptr<platform::texture>& in_texture_on) {
  tab_btn_abstract::init_btn(in_texture, in_texture_on);
  // The picture stands a little above its caption.
  if (btn_) btn_->set_y(-4);
}

void sub_tab_item::init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Centred in height: (48 - 14) / 2 puts the mark at y 17.
  img_check_ =
      texts::init_fitted(this, in_atlas, "tab2/check", CHECK_X, (HEIGHT - CHECK_SIZE) / 2, CHECK_SIZE, CHECK_SIZE);
  // Lets a touch on the mark go to what lies under it.
  if (img_check_) img_check_->set_touchable(false);
}

void sub_tab_item::init_text(const std::string& in_caption) {
  // Centred in the room right of the check mark, so that a long caption keeps clear of it.
  init_centred_caption(in_caption, WIDTH - CAPTION_X - 2, HEIGHT, 18, texts::font());
  if (txt_) txt_->set_x(static_cast<float>(CAPTION_X));
}

}  // namespace vesk::contents::pvp::ui::pvp_select::obj

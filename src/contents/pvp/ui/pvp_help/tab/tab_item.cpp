/*
 * Builds one tab button from a single texture used for both button states; the two overridden
 * hooks supply the check mark and the caption.
 */
#include "contents/pvp/ui/pvp_help/tab/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  auto tex = in_atlas ? in_atlas->get_texture("tab2/tab_15") : nullptr;
  out->construct(in_atlas, tex, tex, in_caption);
  // Runs after construct, since it works on btn_, which has to exist by then.
  texts::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  return out;
}

void tab_item::init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Centred vertically: (50 - 22) / 2 puts the 22-high mark at y 14.
  img_check_ = texts::init_fitted(this, in_atlas, "tab2/check", 10, (HEIGHT - 22) / 2, 22, 22);
  // The mark lies over the button, so it must not take the touch itself.
  if (img_check_) img_check_->set_touchable(false);
}

void tab_item::init_text(const std::string& in_caption) {
  init_centred_caption(in_caption, WIDTH, HEIGHT, 20, texts::font());
}

}  // namespace vesk::contents::pvp::ui::pvp_help::tab
